#pragma once

// The master record's number, as the test stores of this folder use it.
inline constexpr int masterNr = 2000000000;
