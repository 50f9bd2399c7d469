#pragma once

// Small rows that several modules share.

#include "core/rows/do.h"
#include "core/rows/listable.h"

#include <QHashFunctions>

/// The base of the view rows of the Maximo lists.
struct ListableDO : DO {
    ROW_BEGIN(ListableDO, DO);
    FIELD(int, id);
    FIELD(QString, texto);
    ROW_END();
};

/// One choice of an option list. Two choices are the same when their identifiers are.
struct DO_Listable : DO, IListable {
    ROW_BEGIN(DO_Listable, DO);
    FIELD(int, Id);
    FIELD(QString, Text);
    ROW_END();

    DO_Listable() = default;
    DO_Listable(int id, QString text) : Id(id), Text(std::move(text)) {}

    int Get_Id() const override { return Id; }
    QString Get_Text() const override { return Text; }

    friend bool operator==(const DO_Listable& a, const DO_Listable& b) { return a.Id == b.Id; }
    friend size_t qHash(const DO_Listable& row, size_t seed = 0) { return qHash(row.Id, seed); }
};

/// An identifier with a text.
struct DO_RDO : DO {
    ROW_BEGIN(DO_RDO, DO);
    PRESET_FIELD(int, id, -1);
    FIELD(QString, serial);
    PRESET_FIELD(QString, texto, "");
    ROW_END();

    DO_RDO() = default;
    DO_RDO(int id, QString texto) : id(id), texto(std::move(texto)) {}
    DO_RDO(int id, QString serial, QString texto) : id(id), serial(std::move(serial)), texto(std::move(texto)) {}
};

/// An entry of a pick-list: a code and its name.
struct DO_DT3 : DO_RDO, IListable2 {
    ROW_BEGIN(DO_DT3, DO_RDO);
    FIELD(QString, codigo);
    FIELD(QString, ivrCod);
    FIELD(QString, nombre);
    FIELD(QString, responsable);
    ROW_END();

    DO_DT3() = default;
    DO_DT3(QString codigo, QString ivrCod, QString nombre, QString responsable)
        : codigo(std::move(codigo)),
          ivrCod(std::move(ivrCod)),
          nombre(std::move(nombre)),
          responsable(std::move(responsable)) {}

    QString Get_UID() const override { return codigo; }
    QString Get_Text() const override { return nombre; }
};

/// The result of a query whose one column is named Count.
struct DO_Count {
    RECORD_BEGIN(DO_Count);
    FIELD(int, Count);
    RECORD_END();
};
