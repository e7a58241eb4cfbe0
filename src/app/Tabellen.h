#pragma once

// Registers every table of the program with the schema catalogue, and the
// page kinds and families the folders announce: the start-up, the set-up of a new
// installation and the tests call it.
void alleTabellenAnmelden();
