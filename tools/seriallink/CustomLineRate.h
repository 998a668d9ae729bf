// Rates that termios has no constant for, set through Linux's termios2
// (BOTHER). Kept apart because its kernel header clashes with <termios.h>.
#pragma once

#include <cstdint>

// Sets `rate` on `fd` as a free input and output rate. 0, or -1 with errno set.
int SetCustomLineRate(int fd, uint32_t rate);

// The output rate the device reports now, or 0 when it cannot be read.
uint32_t ReadCustomLineRate(int fd);
