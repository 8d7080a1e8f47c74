// SPDX-License-Identifier: GPL-3.0-or-later
// The text form shared by design and configuration files: items separated by commas or
// line ends, texts in double quotes (or bare), numbers, flags and sweep types. Each file
// kind is a table of its lines; one reader and one writer walk such a table.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/design.h"
#include "model/text_mark.h"
#include "storage/file_error.h"
#include "storage/file_io.h"

namespace vanu {

enum class ItemForm {
    Text,            // quoted on writing; quoted or bare on reading
    FileName,        // a text cut to its bare file name on reading
    Number,          // a finite single-precision number
    PositiveNumber,  // a finite number greater than zero (the configuration's limits and densities)
    Flag,            // -1 set, 0 clear
    Sweep,           // 0, 1 or 2
};

using FieldRef = std::variant<std::string*, float*, bool*, SweepType*>;

template <class Record>
struct LineSpec {
    const char* Label;  // written in quotes before the value; nullptr when the value stands alone
    ItemForm Form;
    std::function<FieldRef(Record&)> Field;
};

// Splits a file into its items, one at a time.
class TextFormReader {
  public:
    struct Item {
        std::string Text;
        bool Quoted = false;
        bool Closed = true;  // false for a quoted text without its closing quote on the line
    };

    explicit TextFormReader(std::string_view text);
    // The next item; false at the end of the file, which is also where nothing but blanks
    // and line ends remain.
    bool Next(Item& item);

  private:
    void Skip_Terminator();
    std::string_view text_;
    std::size_t pos_ = 0;
};

enum class NumberStatus { Ok, NotANumber, Overflow };

// An optional sign, digits with or without one before the point, an optional fraction and
// an optional exponent (E or e and a signed integer); nothing else, the decimal point
// always a period whatever the locale.
NumberStatus Parse_Number(std::string_view text, float& value);

// Refuses a file holding a NUL or another control character than tab, CR and LF: such a
// file is not one of ours, and reading it as text would yield nonsense.
std::optional<FileError> Check_Is_Text(std::string_view content, const std::string& path);

// "<error text> in \"<path>\", line <n> (\"<label>\"): <what>"
FileError Line_Error(int number, const std::string& path, int line, const char* label,
                     const std::string& what);

// Where a walk over a table stopped.
struct ReadOutcome {
    std::optional<FileError> Error;
    int Ended_At = 0;            // table line (from 1) where the file ended; 0 when every line was read
    bool Ended_In_Line = false;  // the file ended after that line's label, before its value
};

// Checks one value item against its form and stores it in the field.
std::optional<FileError> Store_Item(ItemForm form, FieldRef field, const TextFormReader::Item& item,
                                    const std::string& path, int line, const char* label);

// The value as the file holds it: a quoted text, a number of at most seven significant
// digits, -1/0, or the sweep type's number.
std::string Item_Text(ItemForm form, FieldRef field);

// Reads the table's lines in order into `record`, the label item (when there is one) and
// the value item of each. Stops at the first error, or where the file ends.
template <class Record>
ReadOutcome Read_Lines(TextFormReader& reader, const std::vector<LineSpec<Record>>& lines,
                       Record& record, const std::string& path) {
    ReadOutcome outcome;
    TextFormReader::Item item;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineSpec<Record>& entry = lines[i];
        const int line = static_cast<int>(i) + 1;
        if (entry.Label != nullptr) {
            if (!reader.Next(item)) {
                outcome.Ended_At = line;
                return outcome;
            }
            if (!item.Closed) {
                outcome.Error = Line_Error(Type_Mismatch, path, line, entry.Label,
                                           Said(VANU_TEXT("Vanu", "the label has no closing quote")));
                return outcome;
            }
        }
        if (!reader.Next(item)) {
            outcome.Ended_At = line;
            outcome.Ended_In_Line = entry.Label != nullptr;
            return outcome;
        }
        outcome.Error = Store_Item(entry.Form, entry.Field(record), item, path, line, entry.Label);
        if (outcome.Error) return outcome;
    }
    return outcome;
}

// Every line of the table, CR LF after each.
template <class Record>
std::string Write_Lines(const std::vector<LineSpec<Record>>& lines, const Record& record) {
    Record copy = record;  // the table's accessors take a record they may write to
    std::string out;
    for (const LineSpec<Record>& entry : lines) {
        if (entry.Label != nullptr) {
            out += '"';
            out += entry.Label;
            out += "\",";
        }
        out += Item_Text(entry.Form, entry.Field(copy));
        out += CRLF;
    }
    return out;
}

}  // namespace vanu
