// Feeds arbitrary bytes to the project file reader. Beyond never crashing or hanging, whatever it
// reads must be writable and read back to the same project: decoded texts always have a byte, and
// only a double quote (which the format cannot carry) may break the round trip. A plant line that
// is taken holds figures within their limits, and it is written and read back unchanged; so do day
// types and a tariff that are taken, which pass their checks.

#include "projectfile/project_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace zorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto read = readProjectFile(bytes);
    const auto *project = std::get_if<ProjectRecord>(&read);
    if (!project)
        return 0;
    const PlantLineRead plant = readPlantLine(bytes);
    if (plant.plant) {
        if (plant.lineNotTaken || checkPlantParameters(*plant.plant))
            std::abort();
        ProjectRecord withPlant = *project;
        withPlant.plant = plant.plant;
        if (readPlantLine(writeProjectFile(withPlant)).plant != plant.plant)
            std::abort();
    }
    const DayTariffLinesRead dayTariff = readDayTariffLines(bytes);
    if (!dayTariff.dayTypes.empty() || dayTariff.tariff != Tariff {}) {
        if (dayTariff.lineNotTaken || checkTariff(dayTariff.tariff)
            || (!dayTariff.dayTypes.empty() && checkDayTypes(dayTariff.dayTypes)))
            std::abort();
        ProjectRecord withDayTariff = *project;
        withDayTariff.dayTypes = dayTariff.dayTypes;
        withDayTariff.tariff = dayTariff.tariff;
        if (findUnencodableCharacter(withDayTariff))
            std::abort();
        if (!findDoubleQuote(withDayTariff)) {
            const DayTariffLinesRead again = readDayTariffLines(writeProjectFile(withDayTariff));
            if (again.dayTypes != dayTariff.dayTypes || again.tariff != dayTariff.tariff)
                std::abort();
        }
    }
    if (findUnencodableCharacter(*project))
        std::abort();
    if (findDoubleQuote(*project))
        return 0;
    const auto again = readProjectFile(writeProjectFile(*project));
    const auto *reread = std::get_if<ProjectRecord>(&again);
    if (!reread || *reread != *project)
        std::abort();
    return 0;
}
