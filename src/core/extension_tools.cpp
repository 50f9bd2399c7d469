/*
 * Strips and pads work-order numbers, maps organisations to word keys and lists the days between
 * two moments, leaving accents and padding to Data_Tools.
 */
#include "core/extension_tools.h"

#include "core/text.h"

namespace Extension_Tools {

QString RemoveDiacritics(const QString& text) {
    return Data_Tools::RemoveTildes(text);
}

QString RemoveTrailingZeros(const QString& workorder) {
    const QString number = workorder.trimmed();
    if (number.isEmpty())
        return "";
    qsizetype zeros = 0;
    // The last character stays even if it is a zero: "0000" gives "0", and "0000123456" gives
    // "123456".
    while (zeros < number.size() - 1 && number[zeros] == '0')
        ++zeros;
    return number.sliced(zeros);
}

QString AddTrailingZeros(const QString& workorder) {
    return workorder.trimmed().isEmpty() ? workorder : Data_Tools::Get_Complete_Wororder_Format_Date(workorder);
}

QString GetEnumDescription(Shared::Orgids organisation) {
    switch (organisation) {
    case Shared::Orgids::WIND: return "txt_Orgid_Wind";
    case Shared::Orgids::HID: return "txt_Orgid_Hid";
    case Shared::Orgids::PV: return "txt_Orgid_Pv";
    case Shared::Orgids::BIOM: return "txt_Orgid_Biom";
    case Shared::Orgids::TERM: return "txt_Orgid_Term";
    case Shared::Orgids::BESS: return "txt_Orgid_Bess";
    case Shared::Orgids::MET: return "txt_Orgid_Met";
    case Shared::Orgids::GD: return "txt_Orgid_GD";
    // Without a default branch a compiler can warn of an enumerator that has no case here.
    case Shared::Orgids::OTROS: break;
    }
    return "txt_Orgid_Other";
}

std::vector<Date_Time> DateRange(Date_Time first, Date_Time last) {
    std::vector<Date_Time> range;
    // The division drops a started day: 1 May 08:00 to 3 May 07:00 is 47 hours, so the range holds
    // 1 and 2 May, both at 08:00.
    const auto whole_days = (last - first) / std::chrono::days(1);
    for (int day = 0; day <= whole_days; ++day)
        range.push_back(first + std::chrono::days(day));
    return range;
}

} // namespace Extension_Tools
