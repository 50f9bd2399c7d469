#pragma once

// The four requests that go to Maximo. Address and body are fixed when one is built, and only `Unlock` rebuilds a body.
// Its row is shared with whoever handles the answer, and may be older than the stored row of the same key.

#include "modules/pending_jobs/rows/write_rows.h"
#include "net/queue/web_request.h"

using Job_Write = std::shared_ptr<Pending_Write_Data>;
using Attachment_Write = std::shared_ptr<Attach_Write_Data>;

class WebRequest_Write : public WebRequest {
public:
    enum class Purpose {
        create, ///< must not arrive twice
        check,  ///< asks whether a create has arrived
        repeatable,
    };

    WebRequest_Write(Purpose purpose, const QString& path, QByteArray json)
        : WebRequest(path, std::move(json)), purpose(purpose) {}

    /// The `PK` of the row.
    virtual QString key() const = 0;
    /// False once the write has been discarded, or a reset has emptied its table.
    virtual bool is_stored() const = 0;

    const Purpose purpose;
};

using Write_Request_Ptr = std::shared_ptr<WebRequest_Write>;

/// Creates or modifies a job.
class WebRequest_Write_Pending : public WebRequest_Write {
public:
    /// `mode` is the row's own, except for an edit that follows its create: that goes as a modify.
    WebRequest_Write_Pending(Job_Write write, Server_Config::Write_Mode mode);

    QString key() const override { return data->PK; }
    bool is_stored() const override;
    /// Takes the ticket from the answer to the write that this one follows.
    bool Unlock(const WebRequest& finished, const Answer& answer, bool ended) override;
    bool releases_dependants(const Answer& answer) const override;

    const Job_Write data;

protected:
    WebRequest_Write_Pending(Job_Write write, Purpose purpose, const QString& path, QByteArray json);
};

/// Asks for the job that the row's `Create_Body` would have made. If there is one, the answer is that of the create.
class WebRequest_Write_Pending_GET : public WebRequest_Write_Pending {
public:
    explicit WebRequest_Write_Pending_GET(const Job_Write& write);
};

/// Adds or removes an attachment.
class WebRequest_Write_Attach : public WebRequest_Write {
public:
    explicit WebRequest_Write_Attach(const Attachment_Write& write);

    QString key() const override { return data->PK; }
    bool is_stored() const override;
    /// Takes its owner from the answer to the write of its job.
    bool Unlock(const WebRequest& finished, const Answer& answer, bool ended) override;
    bool releases_dependants(const Answer& answer) const override;

    const Attachment_Write data;

protected:
    WebRequest_Write_Attach(const Attachment_Write& write, Purpose purpose, const QString& path);
};

/// Asks for the attachment that the row would have made. If there is one, the answer is that of the create.
class WebRequest_Write_Attach_GET : public WebRequest_Write_Attach {
public:
    explicit WebRequest_Write_Attach_GET(const Attachment_Write& write);
};
