#pragma once

#include "backend/api/api.h"
#include "backend/fleet/fleet.h"

/// The order in which subjects make their rows; each may refer to those of the stages before it.
enum class Stage { people, structure, catalogues, jobs, inspections, settings };

/// One subject of the back end: its tables and endpoints, and its share of the fleets. A file
/// under subjects/ signs up by defining one constant of this type.
class Subject {
public:
    using Serve = void (*)(Api&);
    using Populate = void (*)(Fleet&);

    Subject(const char* name, Stage stage, Serve serve, Populate populate = nullptr);

    static void serve_all(Api& api);
    /// Skips the subjects whose rows the store has from an earlier run.
    static void populate_all(Store& store, const Fleet_Plan& plan);

private:
    QString name_;
    Stage stage_;
    Serve serve_;
    Populate populate_;
};
