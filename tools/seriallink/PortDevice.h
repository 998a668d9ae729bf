// The tty behind a port number: its name, opening for exclusive use, line
// settings and closing. Every function leaves errno set when it fails.
#pragma once

#include <cstdint>
#include <string>

// Device of port `portNumber`: $QUORVANDEL_COM<N> if set and not empty,
// else /dev/ttyS<N-1>.
std::string PortDeviceName(uint32_t portNumber);

// Opens `name` non-blocking for exclusive use (TIOCEXCL and an advisory
// lock, so that a second instance is refused with EBUSY even when it runs as
// root) and throws away input that arrived while nobody had it open. The
// descriptor, or -1.
int OpenPortDevice(const std::string& name);

// Sets raw 8N1, RTS/CTS handshake, no XON/XOFF and `rate`, and turns DTR on
// where the device has modem lines. 0, or -1.
int ConfigurePortDevice(int fd, int32_t rate);

// Reads the line settings, as a check that `fd` is a serial device. 0, or -1.
int ReadPortSettings(int fd);

// Closes `fd`, first releasing exclusive use so the next opener is not
// refused (the lock goes with the descriptor). Keeps errno as it was.
void ClosePortDevice(int fd);
