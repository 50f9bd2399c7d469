#pragma once

class QString;
struct DO_CLD_Answer_Header;

// A checklist in figures, from the tables. Any thread may ask.

/// Its questions, without the information rows. The colour of a question is that of its last answer.
struct Answer_Statistics {
    static Answer_Statistics of(const QString& header_uid);

    int answersTotal = 0; ///< those that apply
    int answersAnswered = 0;
    int answersGreen = 0;
    int answersRed = 0;
    int answersBlue = 0;
    int answersYellow = 0;
    int answersWhite = 0;
    int answersNotAnswered = 0; ///< below 0 when questions that no longer apply have kept their answers
    int answersNotValidated = 0;
    float percentage = 0;
};

/// The pending jobs around it.
struct Job_Statistics {
    static Job_Statistics of(const DO_CLD_Answer_Header& header);

    int jobsPendingCreatedApp = 0;                ///< linked to its questions
    int jobsPendingCreatedAppNotSinchronized = 0; ///< raised from them, and still to be written to Maximo
    int jobsPendingCreatedMaximo = 0;             ///< the others of its work order
    int jobsPendingMachine = 0;                   ///< all the open ones of its turbine
};
