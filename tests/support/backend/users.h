#pragma once

#include <QString>

/// Somebody whom the launcher can sign in.
struct Test_User {
    QString upn;
    QString alias;
    QString personid;
};

/// The people of the stand-in's fleets, with their roles in the pending-job module.
namespace Users {
inline const Test_User lucia{"lucia.ferrer@torvale.example", "lferrer", "LFERRER"};         // role 3, technician
inline const Test_User marcos{"marcos.iglesias@torvale.example", "miglesias", "MIGLESIAS"}; // role 3
inline const Test_User elena{"elena.navarro@torvale.example", "enavarro", "ENAVARRO"};      // role 1
inline const Test_User javier{"javier.ortega@torvale.example", "jortega", "JORTEGA"};       // role 2
inline const Test_User carmen{"carmen.robles@torvale.example", "crobles", "CROBLES"};       // role 6
inline const Test_User sofia{"sofia.marin@torvale.example", "smarin", "SMARIN"};      // role 3; tries the photo check
inline const Test_User raul{"raul.pastor@torvale.example", "rpastor", "RPASTOR"};     // role 3; full service
inline const Test_User tom{"tom.whitaker@torvale.example", "twhitaker", "TWHITAKER"}; // none; English, London

inline const Test_User without_permission{"pablo.serrano@torvale.example", "pserrano", "PSERRANO"};
inline const Test_User without_maximo{"nuria.campos@torvale.example", "ncampos", "NCAMPOS"}; // error 606
inline const Test_User unknown{"nadie@torvale.example", "nadie", "NADIE"};                   // error 601
} // namespace Users
