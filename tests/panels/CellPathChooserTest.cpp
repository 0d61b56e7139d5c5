// The chooser's row: the icon by kind of entry, one icon and one name however
// often it is named, and the name's left edge after the icon.
#include <gtest/gtest.h>

#include <string>

#include "Kestrova/Cells/VQCellPathChooser.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "PanelsFixture.h"
#include "platform/engine/2d/Sprite.h"

namespace panels {
namespace {

// Gives rows a file name, draws them, and looks at what they hold through the tags of the icon and
// the name. A row comes from cell(), which also puts it in the scene; setFileName comes next, and
// updateCell draws it. The tests then compare the picture's path, the text, the places of both and
// how many of each there are.
class CellPathChooserTest : public PanelsFixture {
 protected:
  VQCellPathChooser* cell() {
    VQCellPathChooser* c = VQCellPathChooser::create({600, 60});
    EXPECT_NE(c, nullptr);
    scene->addChild(c);
    return c;
  }
  // Looks at direct children only. getChildByTag hands back a single node, so a second icon or
  // name left behind would go unnoticed without this count.
  static int count(stage::Node* node, int tag) {
    int n = 0;
    for (stage::Node* child : node->getChildren()) n += child->getTag() == tag ? 1 : 0;
    return n;
  }
  // The empty string stands both for no icon at all and for an icon without a texture.
  static std::string iconOf(VQCellPathChooser* c) {
    auto* icon = dynamic_cast<stage::Sprite*>(c->getChildByTag(VQCellPathChooser::kIconTag));
    return icon && icon->getTexture() ? icon->getTexture()->getPath() : std::string();
  }
};

TEST_F(CellPathChooserTest, NamesWithAPointAreFilesOthersFolders) {
  struct Case {
    const char* name;
    const char* icon;  // the end of the picture's path; "" for none
  };
  // A point anywhere makes a file, so "." and ".." get the file picture, while "a/b" has none and
  // counts as a folder. The empty name gets no picture.
  const Case cases[] = {
      {"lists.xml", "vq-file.png"}, {"Documents", "vq-folder.png"}, {"", ""},
      {".", "vq-file.png"},         {"..", "vq-file.png"},          {"a/b", "vq-folder.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VQCellPathChooser* row = cell();
    row->setFileName(c.name);
    row->updateCell(1, "", M_CELL_BUTTON);
    const std::string icon = iconOf(row);
    // True unless the expected picture is "", whose first character is the terminating zero.
    if (*c.icon) {
      EXPECT_NE(icon.find(std::string("vqui/") + c.icon), std::string::npos) << icon;
      EXPECT_EQ(row->getChildByTag(VQCellPathChooser::kIconTag)->getColor(), VQ_MAIN_UI_COLOR);
    } else {
      EXPECT_EQ(icon, "");
    }
    auto* name = dynamic_cast<stage::Label*>(row->getChildByTag(VQCellPathChooser::kNameTag));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), c.name);
    EXPECT_EQ(row->getFileName(), c.name);
  }
}

TEST_F(CellPathChooserTest, TheNameStartsOnePaddingAfterTheIcon) {
  VQCellPathChooser* row = cell();
  row->setFileName("Pictures");
  row->updateCell(3, "", M_CELL_BUTTON);
  stage::Node* icon = row->getChildByTag(VQCellPathChooser::kIconTag);
  stage::Node* name = row->getChildByTag(VQCellPathChooser::kNameTag);
  ASSERT_NE(icon, nullptr);
  const stage::Rect iconBox = icon->getBoundingBox();
  const stage::Rect nameBox = name->getBoundingBox();
  EXPECT_FLOAT_EQ(nameBox.getMinX(), iconBox.getMaxX() + 24.f);
  EXPECT_FLOAT_EQ(name->getPositionY(), 30.f);
  // An icon 40 wide stands at 20 + 24 = 44. With its middle there it ends at 64, and the name
  // starts at 88.
  EXPECT_FLOAT_EQ(icon->getPositionX(), icon->getContentSize().width / 2.f + 24.f);
  // No icon: the name starts at the left edge.
  VQCellPathChooser* bare = cell();
  bare->setFileName("");
  bare->updateCell(3, "", M_CELL_BUTTON);
  EXPECT_FLOAT_EQ(bare->getChildByTag(VQCellPathChooser::kNameTag)->getBoundingBox().getMinX(), 0.f);
}

TEST_F(CellPathChooserTest, NamingTwiceLeavesOneIconAndOneName) {
  VQCellPathChooser* row = cell();
  row->setFileName("first.txt");
  row->setFileName("Second");
  row->loadImage(VQCellPathChooser::kFilePicture);
  row->loadImage(VQCellPathChooser::kFolderPicture);
  // "Second" has no point and the last picture loaded is the folder, so the name and the picture
  // agree on what must remain.
  row->updateCell(0, "", M_CELL_BUTTON);
  EXPECT_EQ(count(row, VQCellPathChooser::kIconTag), 1);
  EXPECT_EQ(count(row, VQCellPathChooser::kNameTag), 1);
  EXPECT_NE(iconOf(row).find("vq-folder.png"), std::string::npos);
  EXPECT_EQ(dynamic_cast<stage::Label*>(row->getChildByTag(VQCellPathChooser::kNameTag))->getString(), "Second");
}

TEST_F(CellPathChooserTest, AMissingPictureLogsAndShowsNoIcon) {
  VQCellPathChooser* row = cell();
  row->loadImage("vqui/no-such-picture.png");
  EXPECT_EQ(row->getChildByTag(VQCellPathChooser::kIconTag), nullptr);
  EXPECT_EQ(logsContaining("## VQERROR::VQCellPathChooser::loadImage"), 1);
}

}  // namespace
}  // namespace panels
