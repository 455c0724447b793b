#pragma once

// A number truncated toward zero to an int. NaN gives 0; a number beyond the
// int range gives the nearest end of the range.
int TruncateToInt(double x);
