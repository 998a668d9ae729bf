/*
 * Sets and reads line rates as plain numbers through the termios2 ioctls. BOTHER replaces the rate
 * constant in the output field and in the input field shifted by IBSHIFT, so c_ospeed and c_ispeed
 * apply.
 */
#include "CustomLineRate.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>
#include <cerrno>

int SetCustomLineRate(int fd, uint32_t rate) {
  struct termios2 settings {};
  if (ioctl(fd, TCGETS2, &settings) < 0) return -1;
  settings.c_cflag &= ~CBAUD;
  settings.c_cflag |= BOTHER;
  settings.c_cflag &= ~(CBAUD << IBSHIFT);
  settings.c_cflag |= BOTHER << IBSHIFT;
  settings.c_ospeed = rate;
  settings.c_ispeed = rate;
  int result;
  do {
    result = ioctl(fd, TCSETS2, &settings);
  } while (result < 0 && errno == EINTR);
  return result;
}

uint32_t ReadCustomLineRate(int fd) {
  struct termios2 settings {};
  if (ioctl(fd, TCGETS2, &settings) < 0) return 0;
  return settings.c_ospeed;
}
