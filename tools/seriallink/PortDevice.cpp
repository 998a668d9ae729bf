#include "PortDevice.h"

#include "LineRate.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

std::string PortDeviceName(uint32_t portNumber) {
  std::string variable = "QUORVANDEL_COM" + std::to_string(portNumber);
  const char* configured = std::getenv(variable.c_str());
  if (configured != nullptr && configured[0] != '\0') return configured;
  return "/dev/ttyS" + std::to_string(static_cast<uint64_t>(portNumber) - 1);
}

namespace {

// Takes the advisory lock on the device without waiting. 0, or -1 with errno
// EBUSY when another process holds it, as a refused exclusive opening gives.
int LockDevice(int fd) {
  int result;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result < 0 && errno == EINTR);
  if (result < 0 && errno == EWOULDBLOCK) errno = EBUSY;
  return result;
}

}  // namespace

int OpenPortDevice(const std::string& name) {
  int fd;
  do {
    fd = open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  // No sharing, as the receiver talks to one program at a time. TIOCEXCL
  // does not stop a privileged opener; the lock, which serial programs on
  // Linux take on their device, stops every other instance.
  if (ioctl(fd, TIOCEXCL) < 0 || LockDevice(fd) < 0) {
    int error = errno;
    ioctl(fd, TIOCNXCL);
    close(fd);
    errno = error;
    return -1;
  }
  // A real port loses what arrives while it is closed; make every port so.
  tcflush(fd, TCIFLUSH);
  return fd;
}

int ReadPortSettings(int fd) {
  termios settings{};
  return tcgetattr(fd, &settings);
}

namespace {

void MakeRawWithHandshake(termios& settings) {
  cfmakeraw(&settings);
  settings.c_cflag &= ~(CSIZE | PARENB | CSTOPB);
  settings.c_cflag |= CS8 | CREAD | CLOCAL | CRTSCTS;
  settings.c_iflag &= ~(IXON | IXOFF | IXANY);
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
}

// DTR on; a device without modem lines (a pseudo-terminal) has none to set.
int RaiseDtr(int fd) {
  int bits = TIOCM_DTR;
  if (ioctl(fd, TIOCMBIS, &bits) < 0 && errno != ENOTTY && errno != EINVAL) return -1;
  return 0;
}

}  // namespace

int ConfigurePortDevice(int fd, int32_t rate) {
  termios settings{};
  if (tcgetattr(fd, &settings) < 0) return -1;
  MakeRawWithHandshake(settings);
  int result;
  do {
    result = tcsetattr(fd, TCSANOW, &settings);
  } while (result < 0 && errno == EINTR);
  if (result < 0) return -1;
  if (SetLineRate(fd, rate) < 0) return -1;
  return RaiseDtr(fd);
}

void ClosePortDevice(int fd) {
  int error = errno;
  ioctl(fd, TIOCNXCL);
  close(fd);
  errno = error;
}
