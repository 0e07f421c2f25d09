#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Values that most of a million records leave empty: an empty one costs a pointer, not the value.

/// A value held on its own only when it is not empty (`Value::empty()`), copied whole with its record.
template <typename Value> class Rare {
  public:
    Rare() = default;
    Rare(Value value) { *this = std::move(value); }
    Rare(const Rare& other) { *this = other.value(); }
    Rare& operator=(const Rare& other) {
        if (this != &other)
            *this = other.value();
        return *this;
    }
    Rare(Rare&&) noexcept = default;
    Rare& operator=(Rare&&) noexcept = default;
    ~Rare() = default;

    Rare& operator=(Value value) {
        if constexpr (requires { value.shrink_to_fit(); })
            value.shrink_to_fit();
        held_ = value.empty() ? nullptr : std::make_unique<const Value>(std::move(value));
        return *this;
    }

    bool empty() const { return held_ == nullptr; }
    /// The value, or an empty one.
    const Value& value() const {
        static const Value none{};
        return held_ ? *held_ : none;
    }
    operator const Value&() const { return value(); }

  private:
    std::unique_ptr<const Value> held_;
};

/// A text that most records leave empty.
class RareText : public Rare<std::string> {
  public:
    using Rare::Rare;
    using Rare::operator=;
    const std::string& str() const { return value(); }
};

/// Texts that most records have none of.
class RareTexts : public Rare<std::vector<std::string>> {
  public:
    using Rare::Rare;
    using Rare::operator=;
    const std::vector<std::string>& list() const { return value(); }
    std::size_t size() const { return list().size(); }
    std::vector<std::string>::const_iterator begin() const { return list().begin(); }
    std::vector<std::string>::const_iterator end() const { return list().end(); }
    const std::string& front() const { return list().front(); }
};
