// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's engine over the window's commands, built for this machine: files in and out
// as bytes, a typed value clamped as the bar clamps it, old names shown decoded and saved as
// they were, and the calls that name something that is not there refused.
#include "web/engine/engine.h"

#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace vanu {
namespace {

using test::Read_File;
using test::Temp_Dir;

class WebEngine : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* config : {"default.cfg", "heavy.cfg", "light.cfg"})
            engine.Put_Program_File(config, Read_File(std::string(VANU_SOURCE_DATA) + "/" + config));
        engine.Start();
        engine.Take_Messages();
    }
    Temp_Dir folder{"vanu-web-engine"};
    web::Engine engine{(folder.path() / "program").string()};
};

TEST_F(WebEngine, ADesignOpenedAndSavedKeepsItsBytesAndADamagedOneChangesNothing) {
    const std::string dart = Read_File(std::string(VANU_SOURCE_DATA) + "/dart.vn");
    ASSERT_TRUE(engine.Open_Design("dart.vn", dart));
    EXPECT_EQ(engine.Design_Bytes(), dart);
    EXPECT_EQ(engine.Take_Messages(), "[]");

    // a name with a path keeps only its file name
    EXPECT_FALSE(engine.Open_Design("../../x/bad.vn", "\"Glider Name\",\"Bad\"\r\n\"1 Piece of Wood\",abc\r\n"));
    EXPECT_EQ(engine.Take_Messages(),
              "[{\"text\":\"Error # 13 occurred: Type mismatch in \\\"bad.vn\\\", line 2 (\\\"1 Piece of Wood\\\"): "
              "\\\"abc\\\" is not -1 or 0\",\"title\":\"Vanu\",\"icon\":\"stop\"}]");
    EXPECT_EQ(engine.Design_Bytes(), dart);
}

TEST_F(WebEngine, ATypedValueIsClampedAsTheBarClampsIt) {
    engine.Type_Value(MainTab, NoseMassBar, "1e9");
    const std::string view = engine.View();
    // the default configuration's most nose mass is 30 g
    EXPECT_NE(view.find("\"caption\":\"30.00\""), std::string::npos) << view;
    engine.Type_Value(MainTab, NoseMassBar, "12,5");  // a decimal comma counts as a point
    EXPECT_NE(engine.View().find("\"caption\":\"12.50\""), std::string::npos);
    EXPECT_TRUE(engine.Undo());
    EXPECT_NE(engine.View().find("\"caption\":\"30.00\""), std::string::npos);
}

TEST_F(WebEngine, AnOldNameIsShownDecodedAndSavedAsItWasRead) {
    std::string dart = Read_File(std::string(VANU_SOURCE_DATA) + "/dart.vn");
    const std::string quoted = "\x93" "Dart\x94";  // Windows-1252 curly quotes
    dart.replace(dart.find("Dart"), 4, quoted);
    ASSERT_TRUE(engine.Open_Design("dart.vn", dart));
    EXPECT_NE(engine.View().find("\"name\":\"\xE2\x80\x9C" "Dart\xE2\x80\x9D\""), std::string::npos);
    EXPECT_EQ(engine.Design_Bytes(), dart);
}

TEST_F(WebEngine, WhatIsNotThereIsRefused) {
    EXPECT_FALSE(engine.Map_Click(0, 0)) << "no map yet";
    engine.Map(1, 4, 16);
    EXPECT_FALSE(engine.Map_Click(16, 0));
    EXPECT_FALSE(engine.Map_Click(-1, 3));
    EXPECT_TRUE(engine.Map_Click(3, 3));
    EXPECT_FALSE(engine.Apply_Fix(0)) << "no search yet";
    engine.Bar_Key(MainTab, NoseMassBar, 99);  // not a key: nothing happens
    engine.Change_Tab(7);
    EXPECT_NE(engine.View().find("\"tab\":0"), std::string::npos);
    // plans of a design called Untitled are refused with the window's message
    EXPECT_NE(engine.Templates("A4", 10, 10).find("\"error\""), std::string::npos);
    EXPECT_TRUE(engine.Outlines("dxf").empty());
}

// The boxes of the configuration editor, one a line, with box `i` replaced by `text`.
std::string Boxes_With(const std::string& texts_json, int i, const std::string& text) {
    const std::size_t start = texts_json.find("\"boxes\":[") + 9;
    const std::size_t end = texts_json.find(']', start);
    std::string boxes;
    int k = 0;
    for (std::size_t at = start; at < end; ++k) {
        const std::size_t open = texts_json.find('"', at);
        const std::size_t close = texts_json.find('"', open + 1);
        boxes += (k == i ? text : texts_json.substr(open + 1, close - open - 1)) + "\n";
        at = close + 1;
        if (texts_json[at] == ',') ++at;
    }
    return boxes;
}

TEST_F(WebEngine, InchesAndOuncesChangeWhatIsShownAndTypedNeverTheFile) {
    const std::string dart = Read_File(std::string(VANU_SOURCE_DATA) + "/dart.vn");
    ASSERT_TRUE(engine.Open_Design("dart.vn", dart));
    engine.Set_Units(true);
    EXPECT_NE(engine.View().find("\"imperial\":true"), std::string::npos);
    EXPECT_NE(engine.Program_File("vanu.ini").find("DisplayUnits"), std::string::npos) << "kept as a setting";
    // the entry box offers the kept value to the digit, so taking it back untouched keeps it
    const std::string view = engine.View();
    const std::size_t entry = view.find("\"entry\":\"") + 9;
    engine.Type_Value(MainTab, FuseLengthBar, view.substr(entry, view.find('"', entry) - entry));
    engine.Set_Units(false);
    engine.Set_Units(true);
    EXPECT_EQ(engine.Design_Bytes(), dart);

    // a sheet typed as the builder buys it; a bare number is in inches
    const std::string texts = engine.Config_Texts();
    EXPECT_NE(texts.find("\"1/16\""), std::string::npos) << texts;  // 0.16 cm is within 1 % of 1/16 in
    EXPECT_EQ(engine.Edit_Config("Default Balsa", "default.cfg", Boxes_With(texts, 2, "3/32 in")), "");
    EXPECT_NE(engine.Design_Bytes().find("\"wing thickness (cm)\",0.238125\r\n"), std::string::npos);
    EXPECT_NE(engine.Config_Bytes().find("\"wing thickness (cm)\",0.238125\r\n"), std::string::npos);
    EXPECT_EQ(engine.Edit_Config("Default Balsa", "default.cfg", Boxes_With(engine.Config_Texts(), 8, "0.75 oz")), "");
    EXPECT_NE(engine.Design_Bytes().find("\"max nose mass (grams)\",21.2621"), std::string::npos);
    // the other boxes, shown rounded, kept what they were
    EXPECT_NE(engine.Design_Bytes().find("\"fuselage mass/length (kg/m)\",0.01\r\n"), std::string::npos);
    const std::string saved = engine.Design_Bytes();
    engine.Set_Units(false);
    EXPECT_EQ(engine.Design_Bytes(), saved);
    EXPECT_TRUE(engine.Undo());
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(engine.Design_Bytes(), dart);
}

TEST_F(WebEngine, TheConfigurationEditorRefusesWhatIsNoFigureAndChangesNothing) {
    const std::string before = engine.Design_Bytes();
    struct Case {
        bool Imperial;
        int Box;
        const char* Typed;
        const char* Said;
    };
    const Case cases[] = {
        {false, 0, "0", "{\"box\":0,\"reason\":\"positive\",\"typed\":\"0\",\"read\":\"0\"}"},
        {false, 3, "-160", "{\"box\":3,\"reason\":\"positive\",\"typed\":\"-160\",\"read\":\"-160\"}"},
        {false, 4, "1e39", "{\"box\":4,\"reason\":\"large\",\"typed\":\"1e39\",\"read\":\"1e+39\"}"},
        {false, 5, "1e-50", "{\"box\":5,\"reason\":\"small\",\"typed\":\"1e-50\",\"read\":\"1e-50\"}"},
        {true, 0, "40 oz", "{\"box\":0,\"reason\":\"positive\",\"typed\":\"40 oz\",\"read\":\"0\"}"},
        {true, 2, "thin", "{\"box\":2,\"reason\":\"positive\",\"typed\":\"thin\",\"read\":\"0\"}"},
    };
    for (const Case& c : cases) {
        engine.Set_Units(c.Imperial);
        EXPECT_EQ(engine.Edit_Config("Default Balsa", "default.cfg", Boxes_With(engine.Config_Texts(), c.Box, c.Typed)),
                  c.Said);
        EXPECT_EQ(engine.Design_Bytes(), before) << c.Typed;
    }
    for (const char* name : {"a.cf", "../up.cfg", "averylongname.cfg"})
        EXPECT_NE(engine.Edit_Config("Default Balsa", name, Boxes_With(engine.Config_Texts(), -1, "")).find("\"filename\""),
                  std::string::npos) << name;
    EXPECT_EQ(engine.Design_Bytes(), before);
}

TEST_F(WebEngine, TheReportIsComposedInThePagesLanguageAndEnglishWithoutOne) {
    ASSERT_TRUE(engine.Open_Design("dart.vn", Read_File(std::string(VANU_SOURCE_DATA) + "/dart.vn")));
    engine.Will_It_Fly();
    const std::string english = engine.View();
    ASSERT_NE(english.find("\"info\":\"It will fly!"), std::string::npos) << english;
    // pairs each ended by U+001F; a pair cut short at the end is left out
    web::Engine::Set_Texts("It will fly!\x1f" "Es wird fliegen!\x1f" "Wing\x1f" "Tragfl\xC3\xA4" "che\x1f" "cut\x1f");
    engine.Will_It_Fly();
    EXPECT_NE(engine.View().find("\"info\":\"Es wird fliegen!"), std::string::npos);
    web::Engine::Set_Texts("");
    engine.Will_It_Fly();
    EXPECT_EQ(engine.View(), english);
}

}  // namespace
}  // namespace vanu
