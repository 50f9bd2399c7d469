#pragma once

class Field_Selection;
struct DO_KEL_alarm;
struct DO_KEL_repository;
struct DO_KEL_sparepart;

// Whether a row meets the conditions of its tab's fields.
bool passes(const DO_KEL_repository& document, const Field_Selection& fields);
bool passes(const DO_KEL_alarm& alarm, const Field_Selection& fields);
bool passes(const DO_KEL_sparepart& part, const Field_Selection& fields);
