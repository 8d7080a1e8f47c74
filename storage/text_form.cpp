// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/text_form.h"

#include <cmath>
#include <limits>

#include "model/decimal_size.h"
#include "model/format.h"
#include "model/number_text.h"
#include "model/text_mark.h"
#include "storage/name_from_path.h"

namespace vanu {

namespace {

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }
bool Is_Line_End(char c) { return c == '\r' || c == '\n'; }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// A value quoted in a message, cut short so that a long line does not flood the box.
std::string Quoted_Value(const std::string& text) {
    constexpr std::size_t longest = 40;
    if (text.size() <= longest) return "\"" + text + "\"";
    return "\"" + text.substr(0, longest) + "...\"";
}

// Whether the whole text is a number: a sign, digits around an optional point (at least one
// digit), and an optional exponent.
bool Is_Number_Text(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && Is_Digit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && Is_Digit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exponent_digits = 0;
        while (i < t.size() && Is_Digit(t[i])) ++i, ++exponent_digits;
        if (exponent_digits == 0) return false;
    }
    return i == t.size();
}

}  // namespace

TextFormReader::TextFormReader(std::string_view text) : text_(text) {
    // A byte-order mark left by an editor is not part of the first item.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

void TextFormReader::Skip_Terminator() {
    if (pos_ >= text_.size()) return;
    const char c = text_[pos_];
    if (c == ',') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    } else if (c == '\n') {
        ++pos_;
    }
}

bool TextFormReader::Next(Item& item) {
    while (pos_ < text_.size() && Is_Blank(text_[pos_])) ++pos_;
    std::size_t rest = pos_;
    while (rest < text_.size() && (Is_Blank(text_[rest]) || Is_Line_End(text_[rest]))) ++rest;
    if (rest >= text_.size()) {
        pos_ = text_.size();
        return false;
    }

    item = Item{};
    if (text_[pos_] == '"') {
        item.Quoted = true;
        // A text never spans lines: without its closing quote on the line it is damaged,
        // and the rest of the file is not read as items shifted by one.
        const std::size_t close = text_.find_first_of("\"\r\n", pos_ + 1);
        const std::size_t end = close == std::string_view::npos ? text_.size() : close;
        item.Text.assign(text_.substr(pos_ + 1, end - pos_ - 1));
        if (close == std::string_view::npos || text_[close] != '"') {
            item.Closed = false;
            pos_ = end;
            Skip_Terminator();
            return true;
        }
        // Whatever follows the closing quote on its line, up to the next comma, is not read.
        pos_ = close + 1;
        while (pos_ < text_.size() && text_[pos_] != ',' && !Is_Line_End(text_[pos_])) ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !Is_Line_End(text_[pos_])) ++pos_;
        std::size_t end = pos_;
        while (end > start && Is_Blank(text_[end - 1])) --end;
        item.Text.assign(text_.substr(start, end - start));
    }
    Skip_Terminator();
    return true;
}

NumberStatus Parse_Number(std::string_view text, float& value) {
    if (!Is_Number_Text(text)) return NumberStatus::NotANumber;
    if (text.front() == '+') text.remove_prefix(1);
    double d = 0;
    const NumberRead result = Read_Number(text.data(), text.data() + text.size(), d);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond a double's range: too large is an overflow, too small is zero.
        std::string_view digits = text;
        if (digits.front() == '-') digits.remove_prefix(1);
        const std::size_t e = digits.find_first_of("Ee");
        const std::string_view exponent = e == std::string_view::npos ? std::string_view() : digits.substr(e + 1);
        if (Is_At_Least_One(digits.substr(0, e), exponent)) return NumberStatus::Overflow;
        d = 0;
    } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return NumberStatus::NotANumber;
    }
    if (std::fabs(d) > std::numeric_limits<float>::max()) return NumberStatus::Overflow;
    value = static_cast<float>(d);
    return NumberStatus::Ok;
}

std::optional<FileError> Check_Is_Text(std::string_view content, const std::string& path) {
    int line = 1;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(content[i]);
        if (c == '\n' || (c == '\r' && (i + 1 >= content.size() || content[i + 1] != '\n'))) ++line;
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) {
            return FileError{
                Type_Mismatch,
                Said(VANU_TEXT("Vanu", "%1 in \"%2\", line %3: the file holds a character that is not text (code %4)"),
                     {Said(Error_Text(Type_Mismatch)), path, std::to_string(line), std::to_string(c)})};
        }
    }
    return std::nullopt;
}

FileError Line_Error(int number, const std::string& path, int line, const char* label,
                     const std::string& what) {
    // the label is the file's own, as the line holds it
    const std::string error = Said(Error_Text(number)), at = std::to_string(line);
    if (label == nullptr)
        return FileError{number, Said(VANU_TEXT("Vanu", "%1 in \"%2\", line %3: %4"), {error, path, at, what})};
    return FileError{number,
                     Said(VANU_TEXT("Vanu", "%1 in \"%2\", line %3 (\"%4\"): %5"), {error, path, at, label, what})};
}

std::optional<FileError> Store_Item(ItemForm form, FieldRef field, const TextFormReader::Item& item,
                                    const std::string& path, int line, const char* label) {
    if (!item.Closed) return Line_Error(Type_Mismatch, path, line, label, Said(VANU_TEXT("Vanu", "the text has no closing quote")));
    if (form == ItemForm::Text || form == ItemForm::FileName) {
        std::string& text = *std::get<std::string*>(field);
        text = form == ItemForm::FileName ? Name_From_Path(item.Text) : item.Text;
        return std::nullopt;
    }

    float number = 0;
    const NumberStatus status =
        item.Quoted ? NumberStatus::NotANumber : Parse_Number(item.Text, number);
    if (status == NumberStatus::Overflow) {
        return Line_Error(Overflow_Error, path, line, label,
                          Said(VANU_TEXT("Vanu", "%1 is too large a number"), {Quoted_Value(item.Text)}));
    }
    switch (form) {
    case ItemForm::Number:
    case ItemForm::PositiveNumber:
        if (status != NumberStatus::Ok) {
            return Line_Error(Type_Mismatch, path, line, label,
                              Said(VANU_TEXT("Vanu", "%1 is not a number"), {Quoted_Value(item.Text)}));
        }
        if (form == ItemForm::PositiveNumber && !(number > 0)) {
            return Line_Error(Type_Mismatch, path, line, label,
                              Said(VANU_TEXT("Vanu", "%1 is not greater than zero"), {Quoted_Value(item.Text)}));
        }
        *std::get<float*>(field) = number;
        return std::nullopt;
    case ItemForm::Flag:
        if (status != NumberStatus::Ok || (number != -1 && number != 0)) {
            return Line_Error(Type_Mismatch, path, line, label,
                              Said(VANU_TEXT("Vanu", "%1 is not -1 or 0"), {Quoted_Value(item.Text)}));
        }
        *std::get<bool*>(field) = number == -1;
        return std::nullopt;
    case ItemForm::Sweep:
        if (status != NumberStatus::Ok || (number != 0 && number != 1 && number != 2)) {
            return Line_Error(Type_Mismatch, path, line, label,
                              Said(VANU_TEXT("Vanu", "%1 is not a sweep type (0, 1 or 2)"), {Quoted_Value(item.Text)}));
        }
        *std::get<SweepType*>(field) = static_cast<SweepType>(static_cast<int>(number));
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::string Item_Text(ItemForm form, FieldRef field) {
    switch (form) {
    case ItemForm::Text:
    case ItemForm::FileName: {
        // A double quote would end the text early and shift every later item of the file,
        // so it is stored as an apostrophe.
        // A line break or another control character would make the file unreadable, and is
        // stored as a blank.
        std::string text = *std::get<std::string*>(field);
        for (char& c : text) {
            if (c == '"') c = '\'';
            else if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) c = ' ';
        }
        return "\"" + text + "\"";
    }
    case ItemForm::Number:
    case ItemForm::PositiveNumber:
        return General_Number(*std::get<float*>(field));
    case ItemForm::Flag:
        return *std::get<bool*>(field) ? "-1" : "0";
    case ItemForm::Sweep:
        return std::to_string(static_cast<int>(*std::get<SweepType*>(field)));
    }
    return std::string();
}

}  // namespace vanu
