/*
 * Maps a numeric rate to a termios constant by a linear search of kStandardSpeeds and sets it,
 * checking by read-back that the device took it. A rate missing from the table goes to the
 * termios2 path instead.
 */
#include "LineRate.h"

#include "CustomLineRate.h"

#include <cerrno>

namespace {

struct SpeedEntry {
  int32_t rate;
  speed_t speed;
};

const SpeedEntry kStandardSpeeds[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},
    {150, B150},         {200, B200},         {300, B300},         {600, B600},
    {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
    {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
    {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
};

int WriteSettings(int fd, const termios& settings) {
  int result;
  do {
    result = tcsetattr(fd, TCSANOW, &settings);
  } while (result < 0 && errno == EINTR);
  return result;
}

// tcsetattr succeeds when any part of the change was taken, so the rate is
// read back to see whether the device really runs at it.
int SetStandardRate(int fd, speed_t speed) {
  termios settings{};
  if (tcgetattr(fd, &settings) < 0) return -1;
  cfsetispeed(&settings, speed);
  cfsetospeed(&settings, speed);
  if (WriteSettings(fd, settings) < 0) return -1;
  termios applied{};
  if (tcgetattr(fd, &applied) < 0) return -1;
  // Only the output rate is compared; the input rate set alongside it is not checked.
  if (cfgetospeed(&applied) != speed) {
    errno = EINVAL;
    return -1;
  }
  return 0;
}

}  // namespace

speed_t StandardSpeed(int32_t rate) {
  for (const SpeedEntry& entry : kStandardSpeeds) {
    if (entry.rate == rate) return entry.speed;
  }
  return B0;
}

int SetLineRate(int fd, int32_t rate) {
  // Zero and negative rates never reach the lookup, so B0 serves only as the not-found mark.
  if (rate <= 0) {
    errno = EINVAL;
    return -1;
  }
  speed_t speed = StandardSpeed(rate);
  // For example, 115200 finds B115200 and is set through termios. 250000 finds no entry and goes
  // to SetCustomLineRate, which does no read-back.
  if (speed != B0) return SetStandardRate(fd, speed);
  return SetCustomLineRate(fd, static_cast<uint32_t>(rate));
}
