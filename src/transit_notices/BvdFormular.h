#pragma once

class Linierung;

// The accompanying administrative document drawn on blank paper: the front
// of copy `kopie` of the set (copies above 4 without title and number), the
// explanatory notes behind copy 1 and the boxes B, C and A behind the others.
const Linierung &bvdVorderseite(int kopie);
const Linierung &bvdErlaeuterungen();
const Linierung &bvdFelderseite();
