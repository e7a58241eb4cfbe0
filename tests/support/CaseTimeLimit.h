#pragma once

// A case that runs past its time limit fails there, saying where it
// stood (its traces), and whatever it left open (a message box waiting for
// a click that never came, a menu) is closed, so that the case goes on to
// its end. One that does not end even then ends the program with its name:
// ctest's own limit would say nothing of it.

#include <chrono>
#include <gtest/gtest.h>

testing::TestEventListener *caseTimeLimit(std::chrono::minutes limit);
