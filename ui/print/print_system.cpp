// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/print_system.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <type_traits>
#include <vector>

#include "ui/language/language.h"

namespace vanu {

namespace {

constexpr auto Poll = std::chrono::milliseconds(100);

// libcups, opened the first time the print system is asked: the window program starts
// without it and the twenty libraries it brings (TLS, Kerberos, Avahi, ...).
struct Cups {
    decltype(&::cupsGetOption) cupsGetOption = nullptr;
    decltype(&::cupsGetJobs2) cupsGetJobs2 = nullptr;
    decltype(&::cupsFreeJobs) cupsFreeJobs = nullptr;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsCopyDestInfo) cupsCopyDestInfo = nullptr;
    decltype(&::cupsFreeDestInfo) cupsFreeDestInfo = nullptr;
    decltype(&::cupsFindDestDefault) cupsFindDestDefault = nullptr;
    decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
    decltype(&::ippGetInteger) ippGetInteger = nullptr;
    decltype(&::ippGetResolution) ippGetResolution = nullptr;
    bool Loaded = false;
};

constexpr const char* Cups_Library = "libcups.so.2";

// What the print system says of a job or a printer: %1 the printer, %2 what it says.
constexpr const char* Takes_No_Jobs = QT_TRANSLATE_NOOP("Vanu", "The printer %1 takes no jobs.");
constexpr const char* Takes_No_Jobs_Saying = QT_TRANSLATE_NOOP("Vanu", "The printer %1 takes no jobs: %2");
constexpr const char* Not_Asked =
    QT_TRANSLATE_NOOP("Vanu", "The print system could not be asked about the job on %1: %2 could not be loaded.");
constexpr const char* Aborted = QT_TRANSLATE_NOOP("Vanu", "The print system aborted the job on %1.");
constexpr const char* Aborted_Saying = QT_TRANSLATE_NOOP("Vanu", "The print system aborted the job on %1: %2");
constexpr const char* Cancelled = QT_TRANSLATE_NOOP("Vanu", "The print system cancelled the job on %1.");
constexpr const char* Cancelled_Saying = QT_TRANSLATE_NOOP("Vanu", "The print system cancelled the job on %1: %2");
constexpr const char* Not_Taken = QT_TRANSLATE_NOOP("Vanu", "The print system did not take the job on %1: %2");
constexpr const char* Refused = QT_TRANSLATE_NOOP("Vanu", "refused");

const Cups& Library() {
    static const Cups cups = [] {
        Cups c;
        void* handle = dlopen(Cups_Library, RTLD_NOW | RTLD_LOCAL);
        if (!handle) return c;
        bool all = true;
        auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            all = all && function;
        };
        find(c.cupsGetOption, "cupsGetOption");
        find(c.cupsGetJobs2, "cupsGetJobs2");
        find(c.cupsFreeJobs, "cupsFreeJobs");
        find(c.cupsGetNamedDest, "cupsGetNamedDest");
        find(c.cupsFreeDests, "cupsFreeDests");
        find(c.cupsCopyDestInfo, "cupsCopyDestInfo");
        find(c.cupsFreeDestInfo, "cupsFreeDestInfo");
        find(c.cupsFindDestDefault, "cupsFindDestDefault");
        find(c.cupsLastErrorString, "cupsLastErrorString");
        find(c.ippGetInteger, "ippGetInteger");
        find(c.ippGetResolution, "ippGetResolution");
        c.Loaded = all;
        return c;
    }();
    return cups;
}

std::string Option(cups_dest_t* dest, const char* name) {
    const Cups& cups = Library();
    const char* value = cups.cupsGetOption(name, dest->num_options, dest->options);
    return value ? value : "";
}

struct Job {
    int Id;
    ipp_jstate_t State;
};

std::vector<Job> Jobs_Of(const std::string& printer) {
    const Cups& cups = Library();
    if (!cups.Loaded) return {};
    cups_job_t* jobs = nullptr;
    const int n = cups.cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.c_str(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<Job> out;
    for (int i = 0; i < n; ++i) out.push_back({jobs[i].id, jobs[i].state});
    cups.cupsFreeJobs(n, jobs);
    return out;
}

std::string Printer_Says(const std::string& printer) {
    const Cups& cups = Library();
    if (!cups.Loaded) return "";
    cups_dest_t* dest = cups.cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(), nullptr);
    if (!dest) return "";
    const std::string message = Option(dest, "printer-state-message");
    cups.cupsFreeDests(1, dest);
    return message;
}

}  // namespace

PrinterDefaults Default_Printer_Defaults() {
    PrinterDefaults d;
    const Cups& cups = Library();
    if (!cups.Loaded) return d;  // no print system to ask: no printer known
    cups_dest_t* dest = cups.cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) return d;
    d.Found = true;
    d.Name = dest->name;
    d.Accepting = Option(dest, "printer-is-accepting-jobs") != "false";
    d.State_Message = Option(dest, "printer-state-message");
    // what the user set with lpoptions comes first, then the printer's own defaults
    std::string orientation = Option(dest, "orientation-requested");
    if (cups_dinfo_t* info = cups.cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        if (orientation.empty())
            if (ipp_attribute_t* a = cups.cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info,
                                                         "orientation-requested"))
                orientation = std::to_string(cups.ippGetInteger(a, 0));
        if (ipp_attribute_t* a =
                cups.cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution")) {
            int y = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            const int x = cups.ippGetResolution(a, 0, &y, &units);
            d.Dpi = units == IPP_RES_PER_INCH ? x : static_cast<int>(x * 2.54 + 0.5);
        }
        cups.cupsFreeDestInfo(info);
    }
    d.Landscape = orientation == "4" || orientation == "5";  // landscape, reverse landscape
    cups.cupsFreeDests(1, dest);
    return d;
}

std::optional<std::string> Printer_Refuses(const PrinterDefaults& printer) {
    if (!printer.Found || printer.Accepting) return std::nullopt;
    const QString name = QString::fromStdString(printer.Name);
    if (printer.State_Message.empty()) return Tr(Takes_No_Jobs).arg(name).toStdString();
    return Tr(Takes_No_Jobs_Saying).arg(name, QString::fromStdString(printer.State_Message)).toStdString();
}

int Newest_Job(const std::string& printer) {
    int newest = 0;
    for (const Job& j : Jobs_Of(printer)) newest = std::max(newest, j.Id);
    return newest;
}

std::optional<std::string> Jobs_Not_Printed(const std::string& printer, int newest_before,
                                            int expected, int wait_ms) {
    const Cups& cups = Library();
    if (!cups.Loaded)
        return Tr(Not_Asked).arg(QString::fromStdString(printer), Cups_Library).toStdString();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    for (;;) {
        int taken = 0, done = 0;
        for (const Job& j : Jobs_Of(printer)) {
            if (j.Id <= newest_before) continue;
            ++taken;
            if (j.State == IPP_JSTATE_ABORTED || j.State == IPP_JSTATE_CANCELED) {
                const QString says = QString::fromStdString(Printer_Says(printer));
                const bool aborted = j.State == IPP_JSTATE_ABORTED;
                const char* sentence = says.isEmpty() ? (aborted ? Aborted : Cancelled)
                                                      : (aborted ? Aborted_Saying : Cancelled_Saying);
                return Tr(sentence).arg(QString::fromStdString(printer), says).toStdString();
            }
            if (j.State == IPP_JSTATE_COMPLETED) ++done;
        }
        if (taken < expected) {
            // Qt has handed every job over by now: one that is not there was refused
            const std::string says = Printer_Says(printer);
            const char* last = cups.cupsLastErrorString();
            const std::string why = says.empty() ? (last && *last ? std::string(last) : Tr(Refused).toStdString()) : says;
            return Tr(Not_Taken).arg(QString::fromStdString(printer), QString::fromStdString(why)).toStdString();
        }
        if (done == taken || std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(Poll);
    }
}

}  // namespace vanu
