#pragma once

#include "core/rows/generic_rows.h"
#include "modules/assets/rules/structure_selection.h"

/// Rows of the main database as the choices of an option list. Table and column names come from the code.
namespace DAO_Listable {

using Choices = std::vector<DO_Listable>;

// The rows of a level of the structure: all, or the one with that id or uid.
Choices Get_Listable_Data_By_Filter(Structure_Level level);
Choices Get_Listable_Data_By_Filter_And_Id(Structure_Level level, int id);
Choices Get_Listable_Data_By_Filter_And_Uid(Structure_Level level, const QString& uid);

/// The name of a wind farm, a turbine or the like; empty when there is no such row.
QString name_of(Structure_Level level, int id);
QString name_of(Structure_Level level, const QString& uid);

// The same for any table.
Choices Get_Listable_Data_By_Colums_Name(const QString& id_column, const QString& text_column, const QString& table);
Choices Get_Listable_Data_By_Filter_By_Id(const QString& id_column, const QString& text_column, const QString& table,
                                          int id);

/// The different values that a column has, but the empty one, in alphabetical order. Their ids only tell them apart.
Choices Get_Distinc_String_Column(const QString& column, const QString& table);

} // namespace DAO_Listable
