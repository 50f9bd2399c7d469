#pragma once

// The checklists' requests that are not ready to go until another has been answered.

#include "modules/checklists/rows/signature_rows.h"
#include "net/queue/web_request.h"
#include "sync/binaries/do_binary.h"

/// The upload of a photo's content. A day's photos would not fit in memory together, so a stored one is read only
/// when its turn comes.
class Photo_File_Request : public WebRequest_Binary {
public:
    explicit Photo_File_Request(const QString& uid);
    explicit Photo_File_Request(const DO_Binary& file);

    /// Makes the body if there is none yet. False when the file is no longer stored.
    bool load();
    /// Without its file it leaves the queue, with those that wait for it.
    bool Unlock(const WebRequest& finished, const Answer& answer, bool ended) override;
};

/// The upload of a signature's picture, whose answer names the uid that the server has given it.
class Signature_File_Request : public WebRequest_Binary {
public:
    explicit Signature_File_Request(const DO_Binary& file);

    bool releases_dependants(const Answer& answer) const override;
};

/// The upload of a signature's relation, which takes over that uid.
class WebRequest_Signature : public WebRequest {
public:
    explicit WebRequest_Signature(const DO_CLD_Header_Signature_Relation& relation);

    bool Unlock(const WebRequest& finished, const Answer& answer, bool ended) override;

private:
    DO_CLD_Header_Signature_Relation relation_;
};
