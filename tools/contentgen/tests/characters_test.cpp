/*
 * Tests the cast sheet reader and the character drawings. The checks cover parsing and error
 * messages for characters.txt lines, recognition of char: ids, and properties of drawn busts and
 * figures measured by counting pixels rather than comparing exact images. One test reads the
 * book's own characters.txt from KELO_SOURCE_DIR and needs at least ten characters in it.
 */
#include "tools/contentgen/characters.h"

#include <QFile>
#include <gtest/gtest.h>

#include "tools/contentgen/book_style.h"

namespace contentgen {
namespace {

TEST(CastSheet, ReadsALookAndNamesEachFaultWithItsLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* problem;  // empty: the line is read
  };
  const Case cases[] = {
      {"a full line", "john | John | kind=boy hair=short glasses=big height=short build=thin", ""},
      {"defaults for what is not given", "amy | Amy | kind=girl", ""},
      {"no kind", "amy | Amy | hair=bob", "characters.txt:1: kind= is missing"},
      {"unknown hair", "amy | Amy | kind=girl hair=mohawk", "characters.txt:1: hair=mohawk is not one of"},
      {"a colour by name", "amy | Amy | kind=girl shirt=pink", "characters.txt:1: shirt=pink is not a #rrggbb"},
      {"unknown key", "amy | Amy | kind=girl eyes=#000000", "characters.txt:1: unknown key eyes"},
      {"no name", "amy | | kind=girl", "characters.txt:1: the id is"},
      {"two fields", "amy | kind=girl", "characters.txt:1: expected <id>"},
      {"line numbers count comments", "# the cast\n\namy | Amy | kind=girl hat=crown", "characters.txt:3: hat=crown"},
      {"a second line for one id", "amy | Amy | kind=girl\namy | Amy | kind=girl", "characters.txt:2: second line for amy"},
  };
  // A case with an empty problem must parse into exactly one character with no problems. For the
  // other cases only the first problem is checked, and only by its prefix.
  for (const Case& c : cases) {
    QStringList problems;
    const Cast cast = parseCast(c.text, problems);
    if (QString(c.problem).isEmpty()) {
      EXPECT_TRUE(problems.isEmpty()) << c.name << ": " << problems.join("; ").toStdString();
      EXPECT_EQ(cast.size(), 1u) << c.name;
    } else {
      ASSERT_FALSE(problems.isEmpty()) << c.name;
      EXPECT_TRUE(problems.front().startsWith(c.problem)) << c.name << ": " << problems.front().toStdString();
    }
  }
  QStringList problems;
  // The full line of cases[0] is parsed again to check that its options reach the fields. at()
  // throws if john is missing.
  const Look john = parseCast(cases[0].text, problems).at("john");
  EXPECT_EQ(john.glasses, "big");
  EXPECT_EQ(john.height, "short");
}

TEST(CastSheet, ReadsCharAsACharacterAndEverythingElseAsAPicture) {
  EXPECT_EQ(characterId("char:chen_jie"), "chen_jie");
  EXPECT_EQ(characterId("👧"), "");
  EXPECT_EQ(characterId("svg:people/girl.svg"), "");
}

// Share of pixels (over the whole picture) where two drawings differ clearly in colour.
double differingShare(const QImage& a, const QImage& b) {
  int differ = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      // d ranges from 0 to 1020 over four channels, and anything over 120 counts as a clear
      // difference. The loop walks a's size, so b must be at least as large.
      const int d = std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) +
                    std::abs(p.alpha() - q.alpha());
      if (d > 120) ++differ;
    }
  }
  return double(differ) / (a.width() * a.height());
}

Cast bookCast() {
  QFile file(QStringLiteral(KELO_SOURCE_DIR) + "/content/source/characters.txt");
  // An unreadable file gives an empty cast, which then fails the caller's size assertion.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList problems;
  Cast cast = parseCast(QString::fromUtf8(file.readAll()), problems);
  EXPECT_TRUE(problems.isEmpty()) << problems.join("; ").toStdString();
  return cast;
}

// A speaker icon is 26 design pixels high on the page: every two characters of the book must
// still differ there in a good part of the picture (hair, shirt, glasses), or a pupil cannot tell
// who speaks.
TEST(CastSheet, EveryTwoCharactersOfTheBookDifferAsSpeakerIcons) {
  const Cast cast = bookCast();
  ASSERT_GE(cast.size(), 10u);
  // The icon height is 26 design pixels converted to spread pixels, the size a bust has beside a
  // dialogue line.
  const int icon = int(26 * kScaleY);
  std::map<QString, QImage> busts;
  for (const auto& [id, look] : cast) busts[id] = drawCharacter(look, icon, Pose::Bust);
  for (auto a = busts.begin(); a != busts.end(); ++a) {
    // Each unordered pair is compared once, and the two busts must differ in more than 12% of
    // their pixels.
    for (auto b = std::next(a); b != busts.end(); ++b) {
      EXPECT_GT(differingShare(a->second, b->second), 0.12) << a->first.toStdString() << " and "
                                                            << b->first.toStdString() << " look alike";
    }
  }
}

// Glasses and a described height are what the text says of a character: they must show.
TEST(CastSheet, GlassesShowInTheIconAndAShortChildStandsLower) {
  Look plain;
  plain.kind = "boy";
  plain.skin = QColor("#f3d2b3");
  plain.hair = "short";
  plain.hairColour = QColor("#d4a017");
  plain.shirt = plain.legs = plain.shoes = QColor("#43a047");
  plain.glasses = "none";
  plain.hat = "none";
  plain.height = "normal";
  plain.build = "normal";
  Look glasses = plain;
  glasses.glasses = "big";
  const int icon = int(26 * kScaleY);
  const QImage a = drawCharacter(plain, icon, Pose::Bust), b = drawCharacter(glasses, icon, Pose::Bust);
  // the eye band of the face: the frames darken it
  auto darkInEyeBand = [&](const QImage& image) {
    int dark = 0;
    // The eye band covers rows 38–52% of the height and columns 25–75% of the width. A pixel with
    // lightness under 90 counts as dark.
    for (int y = int(icon * 0.38); y < int(icon * 0.52); ++y)
      for (int x = int(icon * 0.25); x < int(icon * 0.75); ++x) dark += image.pixelColor(x, y).lightness() < 90;
    return dark;
  };
  // The frames must add more than icon / 2 dark pixels to the band.
  EXPECT_GT(darkInEyeBand(b), darkInEyeBand(a) + icon / 2);

  Look shortChild = plain;
  shortChild.height = "short";
  Look tall = plain;
  tall.height = "tall";
  // Returns the first row that holds any non-transparent pixel, or the height for an empty image.
  auto topOfInk = [](const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y).alpha() > 0) return y;
    return image.height();
  };
  // In a 300-pixel figure, the short child's ink must begin more than 40 rows below the tall
  // child's.
  EXPECT_GT(topOfInk(drawCharacter(shortChild, 300, Pose::Figure)),
            topOfInk(drawCharacter(tall, 300, Pose::Figure)) + 40);
}

}  // namespace
}  // namespace contentgen
