/*
 * Copies the fields of one spare part into the labels of its row, which keeps no reference to the
 * part afterwards.
 */
#include "screens/documents/cells/slch_sparepart.h"

#include "modules/assets/rows/do_kel_sparepart.h"

void SLCH_Sparepart::Set_Data(const std::shared_ptr<DO_KEL_sparepart>& part) {
    txt_Celda_Descripcion.set_text(part->Sparepart_description);
    // This is the code that the filter's Code_AE field compares; the one below is not filtered.
    txt_Celda_Codigo_AE.set_text(part->Sparepart_code);
    txt_Celda_Codigo_AWP.set_text(part->Sparepart_aw_code);
    txt_Celda_Marca.set_text(part->Sparepart_brand);
    txt_Celda_Modelo.set_text(part->Sparepart_model);
    txt_Celda_Frecuencia.set_text(part->Sparepart_frequency);
    txt_Celda_Notas.set_text(part->Sparepart_notes);
}
