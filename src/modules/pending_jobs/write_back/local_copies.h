#pragma once

struct Attach_Write_Data;
struct DO_Attach_Document;
struct Pending_Write_Data;
struct Write_Response_Pending;

/// Brings the downloaded tables into line with a write that Maximo has accepted, without waiting for the next refresh.
/// Each is one transaction, may be repeated, and throws when the answer will not do.
namespace Local_Copies {

/// The job, with its materials.
void store_job(const Pending_Write_Data& write, const Write_Response_Pending& answer);

/// The attachment, with its content. The write takes the identifiers that Maximo has given it.
void store_attachment(Attach_Write_Data& write, DO_Attach_Document answer);
void remove_attachment(const Attach_Write_Data& write);

} // namespace Local_Copies
