// EnvironmentValue: an environment variable set for a test, for as long as
// the object lives.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace test {

// Sets (or, for an empty value, unsets) an environment variable for as long
// as it lives.
class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, const QByteArray& value)
      : name_(name), saved_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
    if (value.isEmpty()) {
      qunsetenv(name);
    } else {
      qputenv(name, value);
    }
  }
  ~EnvironmentValue() {
    if (wasSet_) {
      qputenv(name_, saved_);
    } else {
      qunsetenv(name_);
    }
  }
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

 private:
  const char* name_;
  QByteArray saved_;
  bool wasSet_;
};

}  // namespace test
