/*
 * Asks for the input, the kind of entity and the output, in this order, because the output's
 * default name comes from the input and is checked against the files chosen with it. insist puts
 * each of these questions and hands the answer to a take method, which stores it in request_ or
 * names the message that refuses it. The verdict in request_ then says whether the next question
 * follows. Once the answers stand, the options are completed and the other files opened; scferm
 * closes them at the end of the run.
 */
#include "setmvx/dialogue/dialogue.h"

#include <optional>

#include "platform/filesystem.h"
#include "platform/text.h"
#include "platform/units/units.h"
#include "records/numeric/host_queries.h"
#include "records/numeric/sequential.h"
#include "records/numeric/texts.h"
#include "records/numeric/wfbdel.h"
#include "setmvx/dialogue/console.h"
#include "setmvx/dialogue/questions.h"

namespace mvx::setmvx {
namespace {

constexpr std::string_view log_name = "setmvx.log";
constexpr std::size_t kind_answer_width = 10;

// The answers to the question of the kind that hold in every language.
constexpr char surfaces_digit = '1';
constexpr char curves_digit = '2';

/// Ends an answer to ask for more: the saved store, the extended mode, or keeping the store.
constexpr char star = '*';

/// The message that refuses an answer; nothing for one that is accepted.
using Refusal = std::optional<Text>;

/// The existence test alone would also pass a pattern that some file matches, which can be neither
/// opened nor told apart from the output.
bool is_found(std::string_view name) {
    return records::exific(name) && platform::exists(records::resolved_name(name));
}

// Takes off one star at most: "part*" gives "part", and a star alone gives an empty name.
std::string_view without_star(std::string_view answer) {
    return records::trimmed(answer.substr(0, answer.size() - (answer.ends_with(star) ? 1 : 0)));
}

std::string with_default(Text question, std::string_view answer) {
    return platform::concat(catalogue_text(question), " [", answer, ']');
}

class Dialogue {
public:
    Request hold(RecordStore& store) {
        greet();
        // The first step that returns false ends the chain. The SET file, the store and the log
        // are then not opened, and the verdict tells the caller why.
        if (ask_input() && ask_kind() && ask_output()) {
            options().conversion = lircnv();
            // Set by a star at the end of the answer for the kind.
            if (options().extended) {
                ask_extended_options();
            }
            affich();
            msgtxt(Text::rule);
            open_other_files(store);
        }
        return request_;
    }

private:
    Options& options() { return request_.options; }
    FileNames& files() { return request_.files; }

    void greet() {
        if (records::iotyp() == records::IoConvention::carriage_control) {
            request_.terminal.trmcc('+');
            request_.read_mode = ReadMode::sequential;
        }
        // These two files count by being there; nothing here reads them.
        options().set32 = records::exific("?CFG/set32.dat");
        options().set40 = records::exific("?CFG/set40.dat");
        affich();
        affich(catalogue_text(Text::title) + " (V4.22)");
        msgtxt(Text::rule);
        affich();
    }

    /// Asks until `take` accepts the answer. False when the dialogue ends there.
    bool insist(std::string_view keyword, std::string_view question,
                Refusal (Dialogue::*take)(const Answer&)) {
        while (true) {
            const Answer answer = ask(keyword, question);
            const Refusal refusal = (this->*take)(answer);
            if (!refusal) {
                // An accepted answer can end the dialogue too: an empty input is accepted, but has
                // changed the verdict.
                return request_.verdict == Request::Verdict::translate;
            }
            msgtxt(*refusal, Bell::ring);
            if (answer.from_batch) {
                request_.verdict = Request::Verdict::refused;
                return false;
            }
        }
    }

    bool ask_input() {
        return insist("SURFIN", catalogue_text(Text::input_question), &Dialogue::take_input);
    }

    Refusal take_input(const Answer& answer) {
        if (answer.text.empty()) {
            request_.verdict = Request::Verdict::nothing_to_do;
            return std::nullopt;
        }
        input_name_ = without_star(answer.text);
        const bool reloads = answer.text.ends_with(star);
        const std::string store_name = nomext(input_name_, ".sif");
        // With a star it is the saved store that must be there, while the SET file itself may be
        // missing.
        if (!is_found(reloads ? store_name : input_name_)) {
            return Text::input_not_found;
        }
        request_.source = reloads ? Source::saved_store : Source::set_file;
        set_file_ = records::resolved_name(input_name_);
        files().store = records::resolved_name(store_name);
        files().input = reloads ? files().store : set_file_;
        files().log = records::resolved_name(log_name);
        // The log is replaced when it is opened, so it may be neither the store nor the SET file.
        // The SET file and the store may be the same only on a reload, when the SET file is not
        // opened.
        if (files().store.empty() || platform::same_file(files().store, files().log) ||
            platform::same_file(set_file_, files().log) ||
            (!reloads && platform::same_file(set_file_, files().store))) {
            return Text::answer_not_accepted;
        }
        return std::nullopt;
    }

    bool ask_kind() {
        affich();
        const std::string letters = majfin(catalogue_text(Text::kind_question), 2);
        // The letters come with the question from the catalogue. The first one stands for surfaces
        // and is also the default; the digits 1 and 2 are accepted beside them.
        surfaces_letter_ = letters.front();
        curves_letter_ = letters.back();
        return insist("TYPE", with_default(Text::kind_question, letters.substr(0, 1)),
                      &Dialogue::take_kind);
    }

    Refusal take_kind(const Answer& answer) {
        const std::string_view text = records::trimmed(answer.text, kind_answer_width);
        char letter = text.empty() ? surfaces_letter_ : records::upchar(text.front());
        // A batch job answers with the same letters in every language.
        if (answer.from_batch && (text.starts_with('S') || text.starts_with('C'))) {
            // The digit keeps the job's letter from being compared with those of the catalogue: a
            // batch "C" gives '2' and so curves, even where the catalogue uses C for something
            // else.
            letter = text.starts_with('S') ? surfaces_digit : curves_digit;
        }
        // Set anew with each answer, so the star of a refused one has no effect on the next.
        options().extended = text.ends_with(star);
        if (letter == surfaces_letter_ || letter == surfaces_digit) {
            options().kinds.surfaces = true;
        } else if (letter == curves_letter_ || letter == curves_digit) {
            options().kinds.curves = true;
        } else {
            return Text::answer_not_accepted;
        }
        return std::nullopt;
    }

    [[nodiscard]] std::string default_output() const { return nomext(input_name_, ".mvx"); }

    bool ask_output() {
        affich();
        return insist("SURFOUT", with_default(Text::output_question, default_output()),
                      &Dialogue::take_output);
    }

    Refusal take_output(const Answer& answer) {
        // A reloaded store is a saved one already, so the star asks for nothing more there.
        if (answer.text.ends_with(star) && request_.source == Source::set_file) {
            request_.keep_store = true;
        }
        std::string name(without_star(answer.text));
        // An answer of just a star thus takes the default name.
        if (name.empty()) {
            name = default_output();
        }
        files().output = records::resolved_name(name);
        // Checked before the open, so that the output cannot take the place of another file of the
        // run.
        for (const std::string& other : {set_file_, files().store, files().log}) {
            if (platform::same_file(files().output, other)) {
                return Text::output_not_opened;
            }
        }
        // An output that was there stays as it was until the translation has come to its end.
        if (platform::open_formatted(output_unit, files().output, platform::Opening::replaced) !=
            platform::IoStatus::ok) {
            return Text::output_not_opened;
        }
        return std::nullopt;
    }

    void ask_extended_options() {
        Options& chosen = options();
        affich();
        titre("Mode etendu");
        chosen.selection.blocks = lstent("Numero d'entite a sortir [fin]");
        // An empty list lets everything pass. Types are asked for only when no blocks were named.
        if (chosen.selection.blocks.empty()) {
            chosen.selection.types = lstent("Type d'entite a sortir   [fin]");
        }
        chosen.kinds.solids = ouinon("Sortir les solides", chosen.kinds.solids);
        // Solids take the place of surfaces, so the questions on surfaces below are left out.
        if (chosen.kinds.solids) {
            chosen.kinds.surfaces = false;
        }
        if (chosen.kinds.surfaces) {
            chosen.restricted_surfaces =
                ouinon("Sortir les surfaces restreintes", chosen.restricted_surfaces);
            chosen.unrestricted_surfaces =
                ouinon("Sortir les surfaces non-restreintes", chosen.unrestricted_surfaces);
            chosen.double_base_surfaces =
                ouinon("Doubler les surfaces de base", chosen.double_base_surfaces);
        }
    }

    void open_other_files(RecordStore& store) {
        // This file forces sequential reading by being there, and has to be looked for before the
        // SET file is opened in the chosen mode.
        if (records::exific("$TMP/mvxsetsq.dat")) {
            request_.read_mode = ReadMode::sequential;
        }
        if (request_.source == Source::set_file) {
            ouvset(input_name_, request_.read_mode);
        }
        store.ouvsto(files().store, request_.source);
        static_cast<void>(records::wfbdel(log_name));  // the open replaces one that stays
        static_cast<void>(records::ouvfic(log_unit, log_name, records::FileMode::replace_or_stop));
    }

    Request request_;
    std::string input_name_;  ///< as it was answered, without a star
    std::string set_file_;    ///< kept from harm also when only its store is read
    char surfaces_letter_ = ' ';
    char curves_letter_ = ' ';
};

}  // namespace

Request scdial(RecordStore& store) { return Dialogue().hold(store); }

void scferm(RecordStore& store) {
    // The output comes first. A failure there ends the run before the log, the SET file and the
    // store are closed.
    for (const platform::Unit unit : {output_unit, log_unit, set_unit}) {
        platform::require(unit, platform::close_unit(unit));
    }
    store.close();
}

}  // namespace mvx::setmvx
