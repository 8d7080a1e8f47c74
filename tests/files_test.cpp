// Design and configuration files: the bytes written, what the reader accepts, what it
// refuses, and saving that never leaves a half-written file behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <dirent.h>

#include "storage/atomic_file.h"
#include "storage/config_file.h"
#include "storage/design_file.h"
#include "storage/file_tables.h"
#include "storage/name_from_path.h"

namespace vanu {
namespace {

const std::string Test_Data = VANU_TEST_DATA;

std::string Read_Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void Write_Bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::vector<std::string> Folder_Entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(dir);
    }
    return names;
}

// A folder of its own for every test, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        char pattern[] = "/tmp/vanu-files-XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~TempFolder() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

Configuration Default_Balsa() {
    Configuration c;
    c.Config_Name = "Default Balsa";
    c.Config_Filename = "default.cfg";
    c.Max_Wing_Span = 100;
    c.Max_Wing_Width = 15;
    c.Wing_Thickness = 0.16f;
    c.Wing_Density = 160;
    c.Max_Fuse_Length = 100;
    c.Fuse_LDensity = 0.01f;
    c.Fuse_Width = 0.6f;
    c.Fuse_Depth = 1.2f;
    c.Max_Nose_Mass = 30;
    c.Airfoil_Cla = 6;
    c.Air_Density = 1.225f;
    return c;
}

void Set_Surface(Surface& s, float x, float span, float chord, float taper, float le) {
    s.X_Location = x;
    s.Span = span;
    s.Root_Chord = chord;
    s.Taper_Ratio = taper;
    s.LE_Angle = le;
}

// The design a new start gives, with the shipped default configuration.
GliderDesign Default_Design() {
    GliderDesign d;
    d.Fuse_Length = 65;
    d.Nose_Mass = 8;
    d.Velocity = 20;
    Set_Surface(d.Surfaces[Wing], 30, 80, 10, 1, 0);
    Set_Surface(d.Surfaces[Stabilizer], 57, 40, 8, 1, 0);
    Set_Surface(d.Surfaces[VerticalTail], 57, 20, 8, 1, 0);
    d.Configuration = Default_Balsa();
    return d;
}

// Every field differs from the default design, and every item form shows.
GliderDesign Swift_Design() {
    GliderDesign d;
    d.Glider_Name = "Swift, mark 2";
    d.OnePiece = true;
    d.Fuse_Length = 37.46f;
    d.Nose_Mass = 1e-8f;
    d.Velocity = 123456.7f;
    Set_Surface(d.Surfaces[Wing], 12.5f, -2.5f, 0.1234567f, 0.5f, 3.58f);
    Set_Surface(d.Surfaces[Stabilizer], 0.4f, 30, 7.25f, 0.75f, 7.13f);
    Set_Surface(d.Surfaces[VerticalTail], 30, 15, 6, 0.4f, 22.5f);
    d.Sweep_Type[Wing] = SweepType::CenteredWingtip;
    d.Sweep_Type[Stabilizer] = SweepType::StraightTrailingEdge;
    Configuration& c = d.Configuration;
    c.Config_Name = "Light, contest balsa";
    c.Config_Filename = "light.cfg";
    c.Max_Wing_Span = 90;
    c.Max_Wing_Width = 12;
    c.Wing_Thickness = 0.12f;
    c.Wing_Density = 96;
    c.Max_Fuse_Length = 80;
    c.Fuse_LDensity = 0.008f;
    c.Fuse_Width = 0.5f;
    c.Fuse_Depth = 1;
    c.Max_Nose_Mass = 20;
    c.Airfoil_Cla = 5.5f;
    c.Air_Density = 1.2f;
    return d;
}

// The file's lines without their line ends, and back.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type pos = 0;
    while (pos < text.size()) {
        const auto end = text.find("\r\n", pos);
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines, const std::string& eol = "\r\n") {
    std::string text;
    for (const std::string& line : lines) text += line + eol;
    return text;
}

// Compares through the file's own form, so every stored field counts, and the fields a
// file never holds as well.
void Expect_Same_Design(const GliderDesign& expected, const GliderDesign& actual) {
    EXPECT_EQ(Design_Text(expected), Design_Text(actual));
    EXPECT_EQ(expected.Glider_File, actual.Glider_File);
    EXPECT_EQ(expected.Configuration.Config_Filename, actual.Configuration.Config_Filename);
}

// --- the bytes written ----------------------------------------------------------------------

TEST(DesignFile, DefaultDesignIsWrittenByteForByte) {
    TempFolder folder;
    const std::string path = folder.File("untitled.vn");
    ASSERT_FALSE(Write_Design_File(path, Default_Design()));
    const std::string bytes = Read_Bytes(path);
    EXPECT_EQ(Read_Bytes(Test_Data + "/untitled.vn"), bytes);
    EXPECT_EQ(0u, bytes.rfind("\"Glider Name\",\"Untitled\"\r\n\"1 Piece of Wood\",0\r\n"
                              "\"Fuselage Length (cm)\",65\r\n", 0));
    EXPECT_EQ(36u, Split(bytes).size());
}

TEST(DesignFile, EveryFormRoundTripsByteForByte) {
    TempFolder folder;
    const std::string path = folder.File("swift.vn");
    ASSERT_FALSE(Write_Design_File(path, Swift_Design()));
    ASSERT_EQ(Read_Bytes(Test_Data + "/swift.vn"), Read_Bytes(path));
    EXPECT_EQ("\"1 Piece of Wood\",-1", Split(Read_Bytes(path))[1]);

    GliderDesign read = Default_Design();
    read.Glider_File = "kept.vn";
    ASSERT_FALSE(Read_Design_File(Test_Data + "/swift.vn", read));
    GliderDesign expected = Swift_Design();
    expected.Glider_File = "kept.vn";  // the caller names the design after the file it chose
    Expect_Same_Design(expected, read);
    EXPECT_EQ("Swift, mark 2", read.Glider_Name);
    EXPECT_TRUE(read.OnePiece);
    EXPECT_EQ(SweepType::StraightTrailingEdge, read.Sweep_Type[Stabilizer]);
    EXPECT_EQ(0.1234567f, read.Surfaces[Wing].Root_Chord);
    EXPECT_EQ(1e-8f, read.Nose_Mass);
}

// The window program runs in the user's locale; a decimal comma in a number would split it
// into two items and shift every line after it.
TEST(DesignFile, NumbersAreWrittenWithAPointInAnyLocale) {
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma_locale = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            comma_locale = name;
            break;
        }
    }
    if (comma_locale == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::string text = Design_Text(Default_Design());
    GliderDesign read;
    const auto error = Read_Design_Text(Read_Bytes(Test_Data + "/swift.vn"), "swift.vn", read);
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(Read_Bytes(Test_Data + "/untitled.vn"), text) << comma_locale;
    ASSERT_FALSE(error);
    EXPECT_EQ(37.46f, read.Fuse_Length);
}

TEST(ConfigFile, WrittenByteForByteAndSharedWithTheDesignFile) {
    TempFolder folder;
    const std::string path = folder.File("balsa");  // no extension is added
    ASSERT_FALSE(Write_Config_File(path, Default_Balsa()));
    const std::string bytes = Read_Bytes(path);
    EXPECT_EQ(Read_Bytes(Test_Data + "/default_balsa.cfg"), bytes);

    const std::vector<std::string> config = Split(bytes);
    const std::vector<std::string> design = Split(Design_Text(Default_Design()));
    ASSERT_EQ(12u, config.size());
    EXPECT_EQ(std::vector<std::string>(config.begin() + 1, config.end()),
              std::vector<std::string>(design.begin() + 25, design.end()));
}

TEST(ConfigFile, RoundTripRestoresEveryFieldButTheFileName) {
    TempFolder folder;
    const std::string path = folder.File("light.cfg");
    const Configuration light = Swift_Design().Configuration;
    ASSERT_FALSE(Write_Config_File(path, light));
    Configuration read = Default_Balsa();
    read.Config_Filename = "chosen.cfg";
    ASSERT_FALSE(Read_Config_File(path, read));
    EXPECT_EQ("chosen.cfg", read.Config_Filename);
    read.Config_Filename = light.Config_Filename;
    EXPECT_EQ(Config_Text(light), Config_Text(read));
    EXPECT_EQ("Light, contest balsa", read.Config_Name);
    EXPECT_EQ("Light, contest balsa", Read_Config_Name(path).value_or("?"));
    EXPECT_FALSE(Read_Config_Name(folder.File("missing.cfg")));
}

TEST(TextForm, DoubleQuoteInATextIsStoredAsAnApostrophe) {
    GliderDesign d = Default_Design();
    d.Glider_Name = "The \"Dart\", again";
    const std::string text = Design_Text(d);
    EXPECT_EQ("\"Glider Name\",\"The 'Dart', again\"", Split(text)[0]);
    GliderDesign read = Default_Design();
    ASSERT_FALSE(Read_Design_Text(text, "d.vn", read));
    EXPECT_EQ("The 'Dart', again", read.Glider_Name);
    const std::vector<std::string> expected = Split(Design_Text(Default_Design()));
    const std::vector<std::string> lines = Split(Design_Text(read));
    EXPECT_EQ(std::vector<std::string>(expected.begin() + 1, expected.end()),
              std::vector<std::string>(lines.begin() + 1, lines.end()));

    // Line breaks and control characters cannot be read back from a line: they become blanks.
    d.Glider_Name = "Two\r\nlines\x01";
    ASSERT_FALSE(Read_Design_Text(Design_Text(d), "d.vn", read));
    EXPECT_EQ("Two  lines ", read.Glider_Name);
}

// --- what the reader accepts ------------------------------------------------------------------

struct ReaderCase {
    const char* Name;
    std::function<std::string(std::vector<std::string>&)> Edit;  // changes the lines of swift.vn
    std::function<void(GliderDesign&)> Expect;  // applied to Swift_Design() gives the result
};

const std::vector<ReaderCase>& Reader_Cases() {
    static const std::vector<ReaderCase> cases = {
        {"line feeds only", [](auto& l) { return Join(l, "\n"); }, [](GliderDesign&) {}},
        {"carriage returns only", [](auto& l) { return Join(l, "\r"); }, [](GliderDesign&) {}},
        {"blanks around items",
         [](auto& l) {
             l[0] = "  \"Glider Name\" ,\t \"Swift, mark 2\"   ";
             l[2] = "\t\"Fuselage Length (cm)\",   37.46  ";
             return Join(l);
         },
         [](GliderDesign&) {}},
        {"numbers without a leading digit, signs and exponents",
         [](auto& l) {
             l[2] = "\"Fuselage Length (cm)\",.5";
             l[3] = "\"Wing X Location (cm)\",-.5";
             l[4] = "\"Stabilizer X Location (cm)\",1E2";
             l[5] = "\"Vertical Tail X Location (cm)\",1e-3";
             l[6] = "\"Mass at the nose (g)\",+3";
             l[7] = "\"Throwing Velocity (km/hr)\",20.";
             l[8] = "\"Wing Span (cm)\",-1.5E+1";
             l[9] = "\"Wing Root Chord (cm)\",1e-60";
             return Join(l);
         },
         [](GliderDesign& d) {
             d.Fuse_Length = 0.5f;
             d.Surfaces[Wing].X_Location = -0.5f;
             d.Surfaces[Stabilizer].X_Location = 100;
             d.Surfaces[VerticalTail].X_Location = 0.001f;
             d.Nose_Mass = 3;
             d.Velocity = 20;
             d.Surfaces[Wing].Span = -15;
             d.Surfaces[Wing].Root_Chord = 0;
         }},
        {"edited, translated and bare labels",
         [](auto& l) {
             l[0] = "\"Name des Seglers\",\"Swift, mark 2\"";
             l[2] = "Fuselage length,37.46";
             l[3] = ",12.5";
             l[25] = "\"\",90";
             return Join(l);
         },
         [](GliderDesign&) {}},
        {"bare texts",
         [](auto& l) {
             l[0] = "\"Glider Name\",Swift mark 2   ";
             l[24] = "\"configuration name\",Light";
             return Join(l);
         },
         [](GliderDesign& d) {
             d.Glider_Name = "Swift mark 2";
             d.Configuration.Config_Name = "Light";
         }},
        {"text after a closing quote is skipped",
         [](auto& l) {
             l[0] = "\"Glider Name\",\"Swift\" mark 2";
             return Join(l);
         },
         [](GliderDesign& d) { d.Glider_Name = "Swift"; }},
        {"flags and sweep types as numbers",
         [](auto& l) {
             l[1] = "\"1 Piece of Wood\",0.0";
             l[12] = "\"Wing Sweep Type\",2E0";
             return Join(l);
         },
         [](GliderDesign& d) {
             d.OnePiece = false;
             d.Sweep_Type[Wing] = SweepType::StraightTrailingEdge;
         }},
        {"a configuration file name with folders",
         [](auto& l) {
             l[23] = "\"configuration filename\",\"C:\\VANU\\CONFIGS\\LIGHT.CFG\"";
             return Join(l);
         },
         [](GliderDesign& d) { d.Configuration.Config_Filename = "LIGHT.CFG"; }},
        {"a byte-order mark, blank lines and more lines after the last",
         [](auto& l) { return "\xEF\xBB\xBF" + Join(l) + "\"extra\",1\r\n\r\n \r\n"; },
         [](GliderDesign&) {}},
        {"a last line without its line end",
         [](auto& l) {
             std::string text = Join(l);
             return text.substr(0, text.size() - 2);
         },
         [](GliderDesign&) {}},
    };
    return cases;
}

TEST(TextForm, ReaderAcceptsEveryTolerableForm) {
    for (const ReaderCase& c : Reader_Cases()) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> lines = Split(Read_Bytes(Test_Data + "/swift.vn"));
        const std::string text = c.Edit(lines);
        GliderDesign read = Default_Design();
        const auto error = Read_Design_Text(text, "swift.vn", read);
        ASSERT_FALSE(error) << error->Description;
        GliderDesign expected = Swift_Design();
        c.Expect(expected);
        Expect_Same_Design(expected, read);
    }
}

// A file that simply ends early changes what it holds and keeps everything after.
TEST(TextForm, ShortFileKeepsTheFieldsAfterItsEnd) {
    const std::vector<std::string> swift = Split(Read_Bytes(Test_Data + "/swift.vn"));
    for (std::size_t kept : {0u, 1u, 10u, 23u}) {
        SCOPED_TRACE(kept);
        const std::vector<std::string> lines(swift.begin(), swift.begin() + kept);
        GliderDesign read = Default_Design();
        ASSERT_FALSE(Read_Design_Text(Join(lines), "short.vn", read));
        // The expected design: the swift's first lines, the default's after them.
        std::vector<std::string> expected_lines = Split(Design_Text(Default_Design()));
        std::copy(lines.begin(), lines.end(), expected_lines.begin());
        EXPECT_EQ(Join(expected_lines), Design_Text(read));
    }
    // Cut inside line 11: its label is there, its value is not.
    GliderDesign read = Default_Design();
    ASSERT_FALSE(Read_Design_Text(Join({swift.begin(), swift.begin() + 10}) + "\"Wing Taper Ratio\"", "s.vn", read));
    EXPECT_EQ(0.1234567f, read.Surfaces[Wing].Root_Chord);
    EXPECT_EQ(1.0f, read.Surfaces[Wing].Taper_Ratio);
}


// --- what the reader refuses, as a whole ------------------------------------------------------

struct DamageCase {
    const char* Name;
    std::function<std::string(std::vector<std::string>&)> Edit;
    int Number;
    std::string Where;  // the part of the description that names the place
};

const std::vector<DamageCase>& Damage_Cases() {
    auto line = [](std::size_t n, std::string text) {
        return [n, text](std::vector<std::string>& l) {
            l[n - 1] = text;
            return Join(l);
        };
    };
    static const std::vector<DamageCase> cases = {
        {"a word for a number", line(5, "\"Stabilizer X Location (cm)\",abc"), 13,
         "line 5 (\"Stabilizer X Location (cm)\"): \"abc\" is not a number"},
        {"no number at all", line(3, "\"Fuselage Length (cm)\","), 13, "line 3 (\"Fuselage Length (cm)\")"},
        {"a number with more after it", line(3, "\"Fuselage Length (cm)\",65 cm"), 13,
         "\"65 cm\" is not a number"},
        {"a quoted number", line(3, "\"Fuselage Length (cm)\",\"65\""), 13, "line 3"},
        {"a decimal comma", line(3, "\"Fuselage Length (cm)\",37,46"), 13, "line 4 (\"Wing X Location (cm)\")"},
        {"not a number", line(8, "\"Throwing Velocity (km/hr)\",nan"), 13, "line 8"},
        {"infinity", line(8, "\"Throwing Velocity (km/hr)\",inf"), 13, "line 8"},
        {"too large for a single", line(9, "\"Wing Span (cm)\",1E39"), 6,
         "line 9 (\"Wing Span (cm)\"): \"1E39\" is too large a number"},
        {"too large for a double", line(9, "\"Wing Span (cm)\",1E999"), 6, "line 9"},
        {"a half exponent", line(9, "\"Wing Span (cm)\",1E"), 13, "line 9"},
        {"a flag of 1", line(2, "\"1 Piece of Wood\",1"), 13, "line 2 (\"1 Piece of Wood\"): \"1\" is not -1 or 0"},
        {"a flag of -2", line(2, "\"1 Piece of Wood\",-2"), 13, "line 2"},
        {"a sweep type of 3", line(13, "\"Wing Sweep Type\",3"), 13,
         "line 13 (\"Wing Sweep Type\"): \"3\" is not a sweep type (0, 1 or 2)"},
        {"a sweep type of -1", line(18, "\"Stabilizer Sweep Type\",-1"), 13, "line 18"},
        {"a sweep type of 1.5", line(23, "\"Vertical Tail Sweep Type\",1.5"), 13, "line 23"},
        {"a NUL byte", line(5, std::string("\"Stabilizer X\0 Location (cm)\",0.4", 33)), 13,
         "line 5: the file holds a character that is not text (code 0)"},
        {"a control character after the last line",
         [](std::vector<std::string>& l) { return Join(l) + "\x01"; }, 13, "(code 1)"},
        {"a text without its closing quote", line(1, "\"Glider Name\",\"Swift"), 13,
         "line 1 (\"Glider Name\"): the text has no closing quote"},
        {"a configuration limit of zero", line(26, "\"maximum wing span (cm)\",0"), 13,
         "line 26 (\"maximum wing span (cm)\"): \"0\" is not greater than zero"},
        {"a negative density", line(36, "\"air density (kg/m^3)\",-1.2"), 13, "line 36"},
        {"a configuration cut after its file name",
         [](std::vector<std::string>& l) { return Join({l.begin(), l.begin() + 24}); }, 62,
         "line 25 (\"configuration name\"): the file ends inside the configuration"},
        {"a configuration cut inside line 24",
         [](std::vector<std::string>& l) { return Join({l.begin(), l.begin() + 23}) + "\"configuration filename\""; },
         62, "line 24"},
        {"a configuration cut before its last line",
         [](std::vector<std::string>& l) { return Join({l.begin(), l.begin() + 35}); }, 62, "line 36"},
    };
    return cases;
}

TEST(TextForm, DamagedFileIsRefusedAsAWhole) {
    for (const DamageCase& c : Damage_Cases()) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> lines = Split(Read_Bytes(Test_Data + "/swift.vn"));
        TempFolder folder;
        const std::string path = folder.File("damaged.vn");
        Write_Bytes(path, c.Edit(lines));
        GliderDesign design = Default_Design();
        design.Glider_File = "before.vn";
        const auto error = Read_Design_File(path, design);
        ASSERT_TRUE(error);
        EXPECT_EQ(c.Number, error->Number);
        EXPECT_NE(std::string::npos, error->Description.find("\"" + path + "\"")) << error->Description;
        EXPECT_NE(std::string::npos, error->Description.find(c.Where)) << error->Description;
        GliderDesign unchanged = Default_Design();
        unchanged.Glider_File = "before.vn";
        Expect_Same_Design(unchanged, design);
    }
}

TEST(TextForm, ErrorMessageNamesTheFileAndTheLine) {
    std::vector<std::string> lines = Split(Read_Bytes(Test_Data + "/swift.vn"));
    lines[4] = "\"Stabilizer X Location (cm)\",abc";
    GliderDesign design;
    const auto error = Read_Design_Text(Join(lines), "/home/u/dart.vn", design);
    ASSERT_TRUE(error);
    EXPECT_EQ("Error # 13 occurred: Type mismatch in \"/home/u/dart.vn\", line 5 "
              "(\"Stabilizer X Location (cm)\"): \"abc\" is not a number",
              Error_Message(*error));
}

TEST(DesignFile, FileThatCannotBeReadIsRefused) {
    TempFolder folder;
    Write_Bytes(folder.File("plain"), "x");
    ASSERT_EQ(0, mkfifo(folder.File("pipe").c_str(), 0600));  // opening it must not wait for a writer
    const struct {
        std::string Path;
        int Number;
        std::string Description;
    } cases[] = {
        {folder.File("missing.vn"), 53, "File not found: \"" + folder.File("missing.vn") + "\""},
        {folder.Path(), 75, "Path/File access error: \"" + folder.Path() + "\""},
        {folder.File("pipe"), 75, "Path/File access error"},
        {"/dev/zero", 75, "Path/File access error"},
        {folder.File("plain/x.vn"), 76, "Path not found: \"" + folder.File("plain/x.vn") + "\""},
        {"", 52, "Bad file name or number: \"\""},
        {std::string("a\0b", 3), 52, "Bad file name or number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        GliderDesign design = Default_Design();
        const auto error = Read_Design_File(c.Path, design);
        ASSERT_TRUE(error);
        EXPECT_EQ(c.Number, error->Number);
        EXPECT_EQ(0u, error->Description.rfind(c.Description, 0)) << error->Description;
        Expect_Same_Design(Default_Design(), design);
    }
}

// --- the configuration file, whole or not at all ----------------------------------------------

TEST(ConfigFile, ShortOrDamagedConfigurationIsRefusedWhole) {
    const std::vector<std::string> good = Split(Read_Bytes(Test_Data + "/default_balsa.cfg"));
    auto cut = [&](std::size_t n) { return Join({good.begin(), good.begin() + n}); };
    auto with = [&](std::size_t n, const std::string& text) {
        std::vector<std::string> l = good;
        l[n - 1] = text;
        return Join(l);
    };
    const struct {
        const char* Name;
        std::string Text;
        int Number;
        std::string Where;
    } cases[] = {
        {"an empty file", "", 62, "line 1 (\"configuration name\"): the file ends before this line"},
        {"the name alone", cut(1), 62, "line 2 (\"maximum wing span (cm)\")"},
        {"one line short", cut(11), 62, "line 12 (\"air density (kg/m^3)\")"},
        {"a label without its number", cut(11) + "\"air density (kg/m^3)\",", 62,
         "line 12 (\"air density (kg/m^3)\"): the file ends before the value of this line"},
        {"a word", with(4, "\"wing thickness (cm)\",thin"), 13, "line 4 (\"wing thickness (cm)\"): \"thin\" is not a number"},
        {"zero", with(7, "\"fuselage mass/length (kg/m)\",0"), 13, "line 7"},
        {"negative", with(11, "\"airfoil section lift coefficient\",-6"), 13, "line 11"},
        {"infinite", with(2, "\"maximum wing span (cm)\",1E40"), 6, "line 2"},
        {"binary junk", std::string("\"Default\0", 9), 13, "line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        const std::string path = folder.File("bad.cfg");
        Write_Bytes(path, c.Text);
        Configuration config = Swift_Design().Configuration;
        const auto error = Read_Config_File(path, config);
        ASSERT_TRUE(error);
        EXPECT_EQ(c.Number, error->Number);
        EXPECT_NE(std::string::npos, error->Description.find("\"" + path + "\", " + c.Where)) << error->Description;
        EXPECT_EQ(Config_Text(Swift_Design().Configuration), Config_Text(config));
    }
    Configuration config;
    const auto missing = Read_Config_File("/nonexistent-vanu/default.cfg", config);
    ASSERT_TRUE(missing);
    EXPECT_EQ(53, missing->Number);
}

TEST(ConfigFile, ReaderToleratesWhatTheDesignReaderDoes) {
    Configuration config;
    const std::string text =
        "Bare name, cut at the comma\n"
        "x,100\n ,15\n\"\",.16\n\"a\",1.6E2\n\"b\",100.\n\"c\",1e-2\n\"d\",0.6\n\"e\",1.2\n\"f\",30\n\"g\",+6\n"
        "\"h\",1.225";
    ASSERT_FALSE(Read_Config_Text("Bare name\n" + text.substr(text.find('\n') + 1), "c.cfg", config));
    Configuration expected = Default_Balsa();
    expected.Config_Name = "Bare name";
    expected.Config_Filename.clear();
    EXPECT_EQ(Config_Text(expected), Config_Text(config));
    EXPECT_EQ("", config.Config_Filename);
    // A comma in a bare name ends the name, which shifts every line after it.
    EXPECT_TRUE(Read_Config_Text(text, "c.cfg", config));
}

// --- file names -------------------------------------------------------------------------------

TEST(NameFromPath, EverythingAfterTheLastSeparator) {
    const struct {
        const char* Path;
        const char* Name;
    } cases[] = {
        {"C:\\GLIDERS\\DART.VN", "DART.VN"},
        {"C:\\My Documents\\Gliders\\a very long glider name.vn", "a very long glider name.vn"},
        {"/home/u/gliders/dart.vn", "dart.vn"},
        {"/home/u\\mixed/and\\back.cfg", "back.cfg"},
        {"dart.vn", "dart.vn"},
        {"/home/u/", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Name, Name_From_Path(c.Path)) << c.Path;
}

// --- saving -----------------------------------------------------------------------------------

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporary) {
    TempFolder folder;
    const std::string path = folder.File("dart.vn");
    Write_Bytes(path, "old");
    chmod(path.c_str(), 0640);
    ASSERT_FALSE(Write_File_Atomically(path, "new content"));
    EXPECT_EQ("new content", Read_Bytes(path));
    EXPECT_EQ(std::vector<std::string>{"dart.vn"}, Folder_Entries(folder.Path()));
    struct stat info {};
    ASSERT_EQ(0, stat(path.c_str(), &info));
    EXPECT_EQ(0640u, info.st_mode & 07777);

    // A link stays a link; the file it points to gets the new content.
    const std::string link = folder.File("link.vn");
    ASSERT_EQ(0, symlink(path.c_str(), link.c_str()));
    ASSERT_FALSE(Write_File_Atomically(link, "through the link"));
    ASSERT_EQ(0, lstat(link.c_str(), &info));
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ("through the link", Read_Bytes(path));

    // A link to a file not made yet: the file is made where it points.
    const std::string dangling = folder.File("new-link.vn");
    ASSERT_EQ(0, symlink("new.vn", dangling.c_str()));
    ASSERT_FALSE(Write_File_Atomically(dangling, "made through the link"));
    ASSERT_EQ(0, lstat(dangling.c_str(), &info));
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ("made through the link", Read_Bytes(folder.File("new.vn")));
    ASSERT_EQ(0, unlink(dangling.c_str()));
    ASSERT_EQ(0, unlink(folder.File("new.vn").c_str()));

    // A name of the longest length a folder takes, with no room for a temporary's suffix.
    const std::string longest = folder.File(std::string(252, 'g') + ".vn");
    ASSERT_FALSE(Write_File_Atomically(longest, "long"));
    ASSERT_FALSE(Write_File_Atomically(longest, "longer"));
    EXPECT_EQ("longer", Read_Bytes(longest));
    EXPECT_EQ(3u, Folder_Entries(folder.Path()).size());
}

TEST(AtomicFile, FailedSaveKeepsTheOldFile) {
    TempFolder folder;
    Write_Bytes(folder.File("plain"), "a file, not a folder");
    mkdir(folder.File("sub").c_str(), 0755);
    mkfifo(folder.File("pipe").c_str(), 0644);
    const struct {
        std::string Path;
        int Number;
    } cases[] = {
        {folder.File("missing/dart.vn"), 76},
        {folder.File("plain/dart.vn"), 76},
        {folder.File("sub"), 75},
        {folder.File("pipe"), 75},
        {"", 52},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        const auto error = Write_Design_File(c.Path, Default_Design());
        ASSERT_TRUE(error);
        EXPECT_EQ(c.Number, error->Number);
        EXPECT_NE(std::string::npos, error->Description.find("could not write \"" + c.Path + "\""));
    }
    EXPECT_EQ("a file, not a folder", Read_Bytes(folder.File("plain")));
    EXPECT_TRUE(Folder_Entries(folder.File("sub")).empty());
    struct stat pipe_info {};
    ASSERT_EQ(0, ::stat(folder.File("pipe").c_str(), &pipe_info));
    EXPECT_TRUE(S_ISFIFO(pipe_info.st_mode));
    EXPECT_EQ(3u, Folder_Entries(folder.Path()).size());
}

// A read-only file in a folder the user may write to: replacing it by a rename would
// succeed, but the user has protected it.
TEST(AtomicFile, ReadOnlyFileIsNotReplaced) {
    TempFolder folder;
    const std::string path = folder.File("dart.vn");
    Write_Bytes(path, "old");
    ASSERT_EQ(0, chmod(path.c_str(), 0444));
    const auto error = Write_Design_File(path, Default_Design());
    ASSERT_TRUE(error);
    EXPECT_EQ(70, error->Number);
    EXPECT_EQ("Permission denied: could not write \"" + path + "\"", error->Description);
    EXPECT_EQ("old", Read_Bytes(path));
    EXPECT_EQ(std::vector<std::string>{"dart.vn"}, Folder_Entries(folder.Path()));
}

// Root may write into any folder, so this only shows for an ordinary user.
TEST(AtomicFile, ReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    TempFolder folder;
    const std::string path = folder.File("dart.vn");
    Write_Bytes(path, "old");
    ASSERT_EQ(0, chmod(folder.Path().c_str(), 0555));
    const auto error = Write_File_Atomically(path, "new");
    chmod(folder.Path().c_str(), 0755);
    ASSERT_TRUE(error);
    EXPECT_EQ(70, error->Number);
    EXPECT_EQ("Permission denied: could not write \"" + path + "\"", error->Description);
    EXPECT_EQ("old", Read_Bytes(path));
}

TEST(AtomicFile, DiskFullKeepsTheOldFile) {
    TempFolder folder;
    const std::string disk = folder.File("disk");
    mkdir(disk.c_str(), 0755);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=8k") != 0) {
        GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << std::strerror(errno)
                     << "); run as root to test a full disk";
    }
    const std::string path = disk + "/dart.vn";
    Write_Bytes(path, Design_Text(Default_Design()));
    const auto error = Write_File_Atomically(path, std::string(64 * 1024, 'x'));
    ASSERT_TRUE(error);
    EXPECT_EQ(61, error->Number);
    EXPECT_EQ("Disk full: could not write \"" + path + "\"", error->Description);
    EXPECT_EQ(Design_Text(Default_Design()), Read_Bytes(path));
    EXPECT_EQ(std::vector<std::string>{"dart.vn"}, Folder_Entries(disk));
    umount(disk.c_str());
}

}  // namespace
}  // namespace vanu
