/*
 * Keeps the photos of the answer being edited in shared lists until the edit is accepted or
 * cancelled. One list holds the photos taken, one their contents and one the removals. What the
 * editor shows is the stored photos less the removals, followed by those taken.
 */
#include "screens/checklists/editor/photos/edited_photos.h"

#include "core/app_config.h"
#include "core/dates.h"
#include "core/new_uid.h"
#include "core/text.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "net/api_security.h"
#include "net/users/dao_user_auth.h"

namespace Edited_Photos {
namespace {

using Photo = DO_CLD_Answer_Row_Photo;

// Leaves out stored photos that this edit has removed, as the table still has them enabled.
Answer_Photos stored_and_kept(const QString& row_uid) {
    Answer_Photos photos = DAO_CLD_Answer_Row_Photo::enabled_photos_of(row_uid);
    std::erase_if(photos, [](const Photo& photo) {
        return std::ranges::count(Shared::lst_CLD_Documents_Remove, photo.Answer_row_photo_uid,
                                  &Photo::Answer_row_photo_uid) > 0;
    });
    return photos;
}

} // namespace

Answer_Photos of(const QString& row_uid) {
    Answer_Photos photos = stored_and_kept(row_uid);
    photos.insert(photos.end(), Shared::lst_CLD_Photos.begin(), Shared::lst_CLD_Photos.end());
    // Numbers run on from stored to taken: two stored and one taken give 1, 2 and 3. They are set
    // on copies, so a removal closes the gap at the next call.
    for (int number = 0; Photo & photo : photos)
        photo.Answer_row_uid_photo_id = ++number;
    return photos;
}

void add(const QString& row_uid, const QString& name, const QByteArray& base64) {
    Photo& photo = Shared::lst_CLD_Photos.emplace_back();
    photo.Answer_row_photo_uid = new_uid();
    photo.Answer_row_uid = row_uid;
    photo.Answer_row_photo_name = name;
    // Takes what follows the last dot: "a.b.jpg" gives "jpg". A name without a dot is taken whole.
    photo.Answer_row_photo_ext = name.section(u'.', -1);
    photo.Answer_row_photo_mime = Data_Tools::GetMimeType(photo.Answer_row_photo_ext);
    photo.Changed_at = Date_Time::now_utc().to_string(App_Config::DB_DATETIME_SERVER_FORMAT);
    photo.Repository_Status = DO_repository::Repository_Status::DOWNLOADED;
    photo.Enabled = "1";
    photo.Pending = true;
    photo.User_Uid = DAO_User_Auth::alias();

    DO_Binary& content = Shared::lst_CLD_Documents_Binary.emplace_back();
    // The photo's uid is the link to its content; content_of() and remove() find the file by it.
    content.Binary_uid = photo.Answer_row_photo_uid;
    content.Binary = base64;
    content.Pending = true;
}

// Works for stored and taken photos alike. A taken one leaves both lists, and either kind is noted
// as removed. The parameter is a copy, as it is altered and then moved into the list.
void remove(Photo photo) {
    const QString uid = photo.Answer_row_photo_uid;
    std::erase_if(Shared::lst_CLD_Photos, [&](const Photo& taken) { return taken.Answer_row_photo_uid == uid; });
    std::erase_if(Shared::lst_CLD_Documents_Binary, [&](const DO_Binary& file) { return file.Binary_uid == uid; });

    photo.Enabled = "0";
    photo.Pending = true;
    photo.User_Uid = DAO_User_Auth::alias();
    Shared::lst_CLD_Documents_Remove.push_back(std::move(photo));
}

void remove_all(const QString& row_uid) {
    // Dependants use the stored photos alone: of() would add this edit's photos, which it does not
    // filter by row.
    for (const DO_CLD_Answer_Row& dependant : DAO_CLD_Answer_Row::Select_Rows_Dependency(row_uid))
        std::ranges::for_each(stored_and_kept(dependant.Answer_row_uid), remove);
    // The loop runs over a copy from of(), so remove() may erase from the shared lists meanwhile.
    std::ranges::for_each(of(row_uid), remove);
}

std::optional<QByteArray> content_of(const Photo& photo) {
    const auto& taken = Shared::lst_CLD_Documents_Binary;
    const auto file = std::ranges::find(taken, photo.Answer_row_photo_uid, &DO_Binary::Binary_uid);
    // A photo of this edit is served from memory, others from the database. The result is empty
    // when neither has the file.
    if (file != taken.end())
        return API_Security::Decode_Base64b(file->Binary);
    const auto stored = DAO_CLD_Answer_Row_Photo::Select_Binary_By_Answer_Row_Photo_Uid(photo.Answer_row_photo_uid);
    return stored ? API_Security::Decode_Base64b(stored->Binary) : std::nullopt;
}

} // namespace Edited_Photos
