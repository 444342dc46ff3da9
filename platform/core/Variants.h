#pragma once
// A tagged value: empty, or a Boolean, a floating-point number, an integer or a text.
// Reading it in another type converts as the platform's variants did; an empty value
// reads as false, 0 and the empty text.

#include <cstdint>
#include <string>

namespace norvane {

// A value of one of a few kinds (empty, Boolean, float, integer, string) with the
// platform's conversions between them.
class TVariant {
public:
    enum Kind { vtEmpty, vtBoolean, vtFloat, vtInteger, vtString };

    TVariant() = default;
    static TVariant FromBoolean(bool v) { TVariant x; x.kind_ = vtBoolean; x.b_ = v; return x; }
    static TVariant FromFloat(double v) { TVariant x; x.kind_ = vtFloat; x.f_ = v; return x; }
    static TVariant FromInteger(int32_t v) { TVariant x; x.kind_ = vtInteger; x.i_ = v; return x; }
    static TVariant FromString(std::string v) { TVariant x; x.kind_ = vtString; x.s_ = std::move(v); return x; }

    Kind VarType() const { return kind_; }
    bool IsEmpty() const { return kind_ == vtEmpty; }
    // Conversions; a text that is no number raises EConvertError.
    bool AsBoolean() const;
    double AsFloat() const;
    int32_t AsInteger() const;
    std::string AsString() const;

    // The same kind and the same value (an integer 1 is not a float 1).
    bool operator==(const TVariant& other) const {
        if (kind_ != other.kind_) return false;
        switch (kind_) {
            case vtEmpty: return true;
            case vtBoolean: return b_ == other.b_;
            case vtFloat: return f_ == other.f_;
            case vtInteger: return i_ == other.i_;
            case vtString: return s_ == other.s_;
        }
        return false;
    }

private:
    Kind kind_ = vtEmpty;
    bool b_ = false;
    double f_ = 0;
    int32_t i_ = 0;
    std::string s_;
};

}  // namespace norvane
