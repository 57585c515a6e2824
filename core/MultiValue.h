#pragma once
// Payload records of one to five values. Properties are v (one value) or v1 to v5; the indexer
// returns the value at a zero-based position as std::any and throws std::out_of_range for any other
// position. Class template argument deduction replaces a separate Create factory:
// MultiValue{product, message} is a MultiValue<PayableUnit, std::string>.
#include <any>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

namespace Core {

template <class... T>
requires(sizeof...(T) >= 1 && sizeof...(T) <= 5) class MultiValue {
  public:
    explicit MultiValue(T... values) : values_(std::move(values)...) {}

    static constexpr std::size_t kSize = sizeof...(T);

    const auto& v() const requires(kSize == 1) { return std::get<0>(values_); }
    void v(auto value) requires(kSize == 1) { std::get<0>(values_) = std::move(value); }
    const auto& v1() const requires(kSize >= 2) { return std::get<0>(values_); }
    void v1(auto value) requires(kSize >= 2) { std::get<0>(values_) = std::move(value); }
    const auto& v2() const requires(kSize >= 2) { return std::get<1>(values_); }
    void v2(auto value) requires(kSize >= 2) { std::get<1>(values_) = std::move(value); }
    const auto& v3() const requires(kSize >= 3) { return std::get<2>(values_); }
    void v3(auto value) requires(kSize >= 3) { std::get<2>(values_) = std::move(value); }
    const auto& v4() const requires(kSize >= 4) { return std::get<3>(values_); }
    void v4(auto value) requires(kSize >= 4) { std::get<3>(values_) = std::move(value); }
    const auto& v5() const requires(kSize >= 5) { return std::get<4>(values_); }
    void v5(auto value) requires(kSize >= 5) { std::get<4>(values_) = std::move(value); }

    std::any operator[](int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= kSize)
            throw std::out_of_range("MultiValue index " + std::to_string(index) + " out of range");
        return At(index, std::index_sequence_for<T...>{});
    }

  private:
    template <std::size_t... I>
    std::any At(int index, std::index_sequence<I...>) const {
        std::any result;
        ((static_cast<std::size_t>(index) == I ? (result = std::get<I>(values_), 0) : 0), ...);
        return result;
    }

    std::tuple<T...> values_;
};

}  // namespace Core
