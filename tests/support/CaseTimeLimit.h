#pragma once

// A case that runs past its time limit fails there, saying where it
// stood (its traces), and whatever it left open (a message box waiting for
// a click that never came, a menu) is closed, so that the case goes on to
// its end. One that does not end even then ends the program with its name.
//
// A case that comes back past its limit without letting its event loop run
// fails as it ends.
//
// ctest runs the programs brief (no line as a case begins) and ends a
// program at its own limit without a word of the case: so the case names
// itself on stderr the moment its limit comes, and when the program has a
// time of its own (RAZAZU_TEST_TIMEOUT, the seconds ctest gives it) a case
// still running a moment before that time ends names itself and stops the
// program; until then it runs as any other.
//
// The environment may shorten the limits (a test of this very rule):
// RAZAZU_CASE_LIMIT and RAZAZU_CASE_GRACE, in seconds.

#include <chrono>
#include <gtest/gtest.h>

testing::TestEventListener *caseTimeLimit(std::chrono::seconds limit);
