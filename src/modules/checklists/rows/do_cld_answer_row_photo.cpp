/*
 * Turns stored photo records into the records that are uploaded, one for each photo and in the
 * same order, removed ones included.
 */
#include "modules/checklists/rows/do_cld_answer_row_photo.h"

auto DO_CLD_Answer_Row_Photo::Get_Json(const Answer_Photos& photos) -> std::vector<Struct_Answer_Row_Photo> {
    std::vector<Struct_Answer_Row_Photo> uploads;
    uploads.reserve(photos.size());
    for (const DO_CLD_Answer_Row_Photo& photo : photos) {
        // The member changed_at is not named, so it keeps its default. Designated initialisers
        // must follow the order in which the struct declares its members.
        uploads.push_back({.user_uid = photo.User_Uid,
                           .answer_row_photo_uid = photo.Answer_row_photo_uid,
                           .answer_row_uid = photo.Answer_row_uid,
                           .answer_row_photo_name = photo.Answer_row_photo_name,
                           .answer_row_photo_ext = photo.Answer_row_photo_ext,
                           .answer_row_photo_mime = photo.Answer_row_photo_mime,
                           .repository_status = photo.Repository_Status,
                           .enabled = photo.Enabled,
                           .pending = photo.Pending,
                           .inserted = photo.Inserted});
    }
    return uploads;
}
