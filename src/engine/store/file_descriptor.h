/*
 * Closes a POSIX descriptor when its scope ends; copying is barred so that no two objects close
 * the same number.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace kastrell {

/// Owns what open() returned, failure included.
class FileDescriptor {
 public:
  explicit FileDescriptor(int number) : number(number) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (IsOpen()) close(number);
  }

  bool IsOpen() const { return number >= 0; }
  int Number() const { return number; }
  // The number becomes -1 before the result is known, so the destructor does not close it a second
  // time.
  [[nodiscard]] bool Close() { return close(std::exchange(number, -1)) == 0; }

 private:
  int number;
};

}  // namespace kastrell
