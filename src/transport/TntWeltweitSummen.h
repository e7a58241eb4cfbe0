#pragma once

class Eingabeformular;

// The two totals of a TNT worldwide note's goods lines, kept by the entry
// form as the clerk types: the packages, and the weight made of each line's
// kilograms and the digits after its decimal comma ("5" is 0.5 kg, "25"
// 0.25 kg). A box holds digits only; an empty box counts 0.
//
// Every change typed into a package, kilogram or decimal box sets its total
// box from all boxes of its kind. A text that is no number, or with which
// the total would not fit its box, gets "Ungültige Eingabe !": the total
// stays, the clerk stays in the box, and the text is never stored (the box
// cannot be left, nor the form closed, until it is put right). Both totals
// stay editable.
void tntWeltweitSummenEinrichten(Eingabeformular &formular);
