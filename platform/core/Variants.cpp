/*
 * Converts a tagged value by switching on its kind, reading just the field that kind uses. For a
 * text, AsBoolean and AsInteger try their own forms first and then fall back on AsFloat. AsFloat
 * raises EConvertError when the text is no number, so that error reaches their callers too.
 */
#include "Variants.h"

#include <cmath>

#include "Conversions.h"
#include "SysUtils.h"

namespace norvane {

bool TVariant::AsBoolean() const {
    switch (kind_) {
        case vtEmpty: return false;
        case vtBoolean: return b_;
        case vtFloat: return f_ != 0;
        case vtInteger: return i_ != 0;
        case vtString:
            if (SameText(s_, "True")) return true;
            if (SameText(s_, "False")) return false;
            // Any other text counts by its number, so one read as 0 is false and one read as 0.5
            // is true.
            return AsFloat() != 0;
    }
    return false;
}

double TVariant::AsFloat() const {
    switch (kind_) {
        case vtEmpty: return 0;
        case vtBoolean: return b_ ? -1 : 0;  // the platform's variants hold True as -1
        case vtFloat: return f_;
        case vtInteger: return i_;
        case vtString: {
            double v;
            if (!TryStrToFloat(s_, v)) throw EConvertError("Could not convert variant of type (String) into type (Double)");
            return v;
        }
    }
    return 0;
}

int32_t TVariant::AsInteger() const {
    switch (kind_) {
        case vtEmpty: return 0;
        case vtBoolean: return b_ ? -1 : 0;
        // lround takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
        case vtFloat: return static_cast<int32_t>(std::lround(f_));
        case vtInteger: return i_;
        case vtString: {
            int32_t v;
            if (TryStrToInt(s_, v)) return v;
            return static_cast<int32_t>(std::lround(AsFloat()));
        }
    }
    return 0;
}

std::string TVariant::AsString() const {
    switch (kind_) {
        case vtEmpty: return {};
        case vtBoolean: return b_ ? "True" : "False";
        case vtFloat: return FloatToStr(f_);
        case vtInteger: return std::to_string(i_);
        case vtString: return s_;
    }
    return {};
}

}  // namespace norvane
