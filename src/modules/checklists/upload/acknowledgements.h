#pragma once

#include "modules/checklists/upload/upload_bodies.h"

/// What the back end's answer to an upload came to.
struct Acknowledgement {
    bool refused = false;  ///< some record was not stored, and stays pending
    QStringList withdrawn; ///< the checklists that it reported as closed, which have been deleted
};

/// Writes those answers into the tables. A mark is cleared only if its record is still what was `sent`. They throw
/// when the answer cannot be used or stored.
namespace Acknowledge {

Acknowledgement answers(const Answer_Rows& echoed, const std::vector<Struct_Answer_Row>& sent);
Acknowledgement photos(const Answer_Photos& echoed, const Answer_Photos& sent);
Acknowledgement photo_files(const std::vector<DO_Binary>& echoed);

Acknowledgement signature_file(const DO_Binary& echoed, const QString& sent_uid);
Acknowledgement signature_relations(const std::vector<DO_CLD_Header_Signature_Relation>& echoed);
Acknowledgement signature_description(const DO_CLD_Header_Signature_Metadate& echoed,
                                      DO_CLD_Header_Signature_Metadate sent);

/// A checklist that the back end has taken over is deleted.
Acknowledgement headers(const Answer_Headers& echoed);

} // namespace Acknowledge
