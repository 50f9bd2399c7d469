#pragma once

#include <QString>

/// Where the content of a job's attachment is kept once downloaded: "<docinfoid>_<owner><extension>" in the folder
/// "Docs" of `data_folder`. Its parts come from the server, so whatever in them could name another folder is taken
/// out; the file is always directly in "Docs".
QString document_file_path(const QString& data_folder, const QString& docinfoid, const QString& owner_id,
                           const QString& name);
