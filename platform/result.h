// A value or the message that says why there is none.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace korvel {

template <class T>
class Result {
 public:
  static Result Ok(T value) { return Result(std::move(value), {}); }
  static Result Fail(std::string message) { return Result(std::nullopt, std::move(message)); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  T& value() { return *value_; }
  const T& value() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  const std::string& error() const { return error_; }

 private:
  Result(std::optional<T> value, std::string error)
      : value_(std::move(value)), error_(std::move(error)) {}
  std::optional<T> value_;
  std::string error_;
};

// An operation that gives nothing back: it worked, or the message says why not.
template <>
class Result<void> {
 public:
  static Result Ok() { return Result(false, {}); }
  static Result Fail(std::string message) { return Result(true, std::move(message)); }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  Result(bool failed, std::string error) : failed_(failed), error_(std::move(error)) {}
  bool failed_;
  std::string error_;
};

}  // namespace korvel
