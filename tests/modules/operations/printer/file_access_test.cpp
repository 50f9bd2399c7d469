/*
 * Checks which folder a label file's path points to as folders appear, and that a file already
 * there keeps its content.
 */
#include "modules/operations/printer/file_access.h"
#include "platform/files.h"
#include "support/device/test_device.h"

namespace {

TEST(File_Access, a_label_file_lives_in_the_first_folder_there_and_is_copied_once_when_packaged) {
    Test_Device device;
    const QString card = device.folders().in_data("card");
    // Neither listed folder exists yet, so the first lookup falls through to the data folder, the
    // last candidate.
    device.folders().removable = {device.folders().in_data("absent"), card};
    EXPECT_EQ(File_Access::SDPath_Candidates().last(), device.folders().data + '/');

    const QString in_data = File_Access::Get_File_Path("EtiquetaResized.pdf");
    EXPECT_EQ(in_data, device.folders().in_data("EtiquetaResized.pdf"));

    // Creating the folder changes the answer for the same name, so a path from an earlier call
    // does not decide a later one.
    ASSERT_TRUE(QDir().mkpath(card));
    EXPECT_EQ(File_Access::Get_File_Path("EtiquetaResized.pdf"), card + "/EtiquetaResized.pdf");

    // One that is there already is used as it is.
    ASSERT_TRUE(write_atomically(card + "/EtiquetaV2.pdf", "mine"));
    EXPECT_EQ(File_Access::Get_File_Path("EtiquetaV2.pdf"), card + "/EtiquetaV2.pdf");
    EXPECT_EQ(read_file(card + "/EtiquetaV2.pdf"), "mine");

    // One that is packaged nowhere is not written empty.
    EXPECT_FALSE(QFileInfo::exists(File_Access::Get_File_Path("Nowhere.pdf")));
}

} // namespace
