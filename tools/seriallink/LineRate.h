// Line rates: the standard ones through termios, any other through Linux's
// termios2 interface (CustomLineRate). Both fail when the device refuses.
#pragma once

#include <termios.h>
#include <cstdint>

// The termios speed constant for `rate`, or B0 when it is not a standard one.
speed_t StandardSpeed(int32_t rate);

// Sets `rate` on `fd`, keeping every other setting. 0, or -1 with errno set
// (EINVAL when the device does not take the rate).
int SetLineRate(int fd, int32_t rate);
