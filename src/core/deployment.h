#pragma once

#include "platform/device.h"

#include <QString>
#include <QStringList>

#include <optional>

/// What differs from one installation to the next. It is read from one settings file; nothing of it is built in.
///
///     bundle=com.torvale.field
///     launcher_key="<32 bytes as Base64>"
///     trusted_certificate=server.pem      ; optional, beside the system's own authorities
///     data_folder=data                    ; optional, else the user's application-data folder
///     removable_folders=/media/card/field ; optional, comma-separated
///     no_suite=false                      ; true: sign in by hand, without the launcher
///     sat_email=sat@example.com           ; the address that announces a SAT request,
///     sat_sender=Technical assistance     ; and the name shown with it
///     logo=logo.png                       ; optional: heads the report of a SAT request
///     largest_answer_mb=256               ; optional: a larger answer from a server fails its request
///     pictures_folder=pictures            ; optional: where the application's own pickers first open
///
///     [PRO]                               ; likewise [PRE] and [DEV]
///     server=https://field.example.com/
///     web=https://portal.example.com
///     launcher_package=torvale-suite
///     ppe_mail_recipients=a@example.com, b@example.com ; [DEV] only: who gets every protective-equipment mail
///
/// Relative paths start at the settings file.
struct Deployment {
    struct Environment {
        QString server; ///< ends in "/"
        QString web;
        QString launcher_package;
        QStringList ppe_mail_recipients; ///< heeded in DEV alone, in place of the real recipients
    };

    QString bundle;
    QString launcher_key;
    QString trusted_certificate;
    Folders folders;
    bool no_suite = false;
    QString sat_email;
    QString sat_sender;
    QString logo;
    /// Where the application's own picture and file pickers open until one of their kind has been picked; empty for the
    /// system's own folders.
    QString pictures_folder;
    qint64 largest_answer = qint64(256) << 20; ///< in bytes
    Environment DEV;
    Environment PRE;
    Environment PRO;

    /// Nothing when the file is missing or cannot be read.
    static std::optional<Deployment> read(const QString& path);

    /// The file named by the environment variable TORVALE_SETTINGS, or else torvale.ini in the user's settings folder.
    static QString default_path();
};

/// The deployment in force: set once, before the application starts.
Deployment& deployment();
