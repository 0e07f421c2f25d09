#pragma once

// An evaluator of the trail's expressions, independent of the program's code: numbers with a decimal
// comma, + − × · / ( ), powers (^ and ²), ln, exp and π. A reviewer with a pocket calculator does the
// same; if an expression does not evaluate to the value its step states, the trail does not add up.

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

struct Evaluation {
    bool ok = false;
    double value = 0;
    /// The largest magnitude met on the way: the numbers are written to 10 significant digits, so a
    /// result is only as exact as its largest term allows.
    double scale = 0;
    std::string error;
};

class TrailExpression {
  public:
    static Evaluation Evaluate(const std::string& text) {
        TrailExpression parser(text);
        Evaluation result;
        result.value = parser.Sum();
        parser.SkipSpaces();
        if (parser.error_.empty() && parser.at_ != text.size())
            parser.error_ = "unexpected text at «" + text.substr(parser.at_) + "»";
        result.ok = parser.error_.empty() && std::isfinite(result.value);
        result.scale = parser.scale_;
        result.error = parser.error_;
        return result;
    }

  private:
    explicit TrailExpression(const std::string& text) : text_(text) {}

    void SkipSpaces() {
        while (at_ < text_.size() && text_[at_] == ' ')
            ++at_;
    }

    // Takes `token` when the text continues with it.
    bool Take(const char* token) {
        SkipSpaces();
        const std::string t = token;
        if (text_.compare(at_, t.size(), t) != 0)
            return false;
        at_ += t.size();
        return true;
    }

    double Seen(double value) {
        scale_ = std::fmax(scale_, std::fabs(value));
        return value;
    }

    double Sum() {
        double value = Product();
        for (;;) {
            if (Take("+"))
                value = Seen(value + Product());
            else if (Take("−") || Take("-"))
                value = Seen(value - Product());
            else
                return value;
        }
    }

    double Product() {
        double value = Unary();
        for (;;) {
            if (Take("·") || Take("×") || Take("*"))
                value = Seen(value * Unary());
            else if (Take("/"))
                value = Seen(value / Unary());
            else
                return value;
        }
    }

    double Unary() {
        if (Take("−") || Take("-"))
            return -Unary();
        return Power();
    }

    double Power() {
        const double base = Primary();
        if (Take("²"))
            return Seen(base * base);
        if (Take("^"))
            return Seen(std::pow(base, Unary()));
        return base;
    }

    double Primary() {
        if (Take("("))
            return Closed(Sum());
        if (Take("π"))
            return Seen(M_PI);
        if (Take("ln(")) {
            const double inner = Sum();
            return Seen(std::log(Closed(inner)));
        }
        if (Take("exp(")) {
            const double inner = Sum();
            return Seen(std::exp(Closed(inner)));
        }
        return Number();
    }

    double Closed(double value) {
        if (!Take(")") && error_.empty())
            error_ = "missing «)»";
        return value;
    }

    double Number() {
        SkipSpaces();
        std::string digits;
        bool comma = false;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c >= '0' && c <= '9') {
                digits += c;
            } else if (c == ',' && !comma && !digits.empty() && at_ + 1 < text_.size() &&
                       text_[at_ + 1] >= '0' && text_[at_ + 1] <= '9') {
                digits += '.';
                comma = true;
            } else {
                break;
            }
            ++at_;
        }
        if (digits.empty()) {
            if (error_.empty())
                error_ = "a number expected at «" + text_.substr(at_) + "»";
            return 0;
        }
        std::istringstream stream(digits);
        stream.imbue(std::locale::classic());
        double value = 0;
        stream >> value;
        return Seen(value);
    }

    const std::string& text_;
    std::size_t at_ = 0;
    double scale_ = 0;
    std::string error_;
};
