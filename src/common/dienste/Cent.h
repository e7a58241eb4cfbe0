#pragma once

// An amount rounded to the cent as a printed amount shows it: half a cent
// away from zero, also where binary keeps the half a hair below it
// (100 x 1,005 = 100,4999...).
double aufCent(double wert);
