/*
 * Exercises the store of binary files on a test database that starts with three files, of which
 * only the photo is pending. The tests cover the renaming after an upload and what each kind of
 * deletion leaves behind.
 */
#include "support/db/test_database.h"
#include "sync/binaries/dao_binary.h"
#include "sync/module.h"

using namespace DAO_Binary;
using testing::UnorderedElementsAre;

namespace {

const QString& file = App_Config::DB_Checklist_Binary;

struct Stored_Files : Database_Test {
    Stored_Files() : Database_Test({install_sync}) {
        for (const QString uid : {"manual", "drawing", "photo"}) {
            DO_Binary binary;
            binary.Binary_uid = uid;
            binary.Binary = uid.toUtf8().toBase64();
            binary.Pending = uid == "photo";
            Insert_Binary(binary, file);
        }
    }
};

} // namespace

TEST_F(Stored_Files, an_uploaded_photo_keeps_its_content_under_the_servers_uid) {
    ASSERT_EQ(Select_Photo_Binaries_Pending(file).size(), 1);

    Update_Binary_Uid("photo", "server's", file);
    // The flag must be cleared before the deletion below, which takes whatever is still pending.
    Update_Binary_Pending_By_Binary_Uid("server's", false, file);
    Delete_Binary_Pending(file);

    EXPECT_FALSE(Has_Binary("photo", file));
    EXPECT_EQ(Select_Binary_By_Binary_Uid("server's", file).value().Binary, QByteArray("photo").toBase64());
}

TEST_F(Stored_Files, each_deletion_takes_only_its_own) {
    // An empty list deletes nothing here, while the same list given to
    // Delete_Not_In_Binaries_By_Uids further down empties the store.
    Delete_Binaries_By_Uids({}, file);
    Delete_Binary_Pending(file);
    EXPECT_THAT(Select_Binary_Uids_By_DataBase(file), UnorderedElementsAre("manual", "drawing"));

    Delete_Not_In_Binaries_By_Uids({"manual"}, file);
    EXPECT_THAT(Select_Binary_Uids_By_DataBase(file), UnorderedElementsAre("manual"));

    Delete_Not_In_Binaries_By_Uids({}, file);
    EXPECT_TRUE(Select_Binary_Uids_By_DataBase(file).isEmpty());
}
