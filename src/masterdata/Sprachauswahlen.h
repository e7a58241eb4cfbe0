#pragma once

namespace masterdata {

// Registers the lookups of documents kept in a language of their own: the
// invoice clauses ("AuswahlKlausel"), the payment terms ("AuswahlZahlung")
// and the article texts ("AuswahlArtikelInSprache"), each opened in the
// language whose letter is the request's start value, and the languages
// themselves ("AuswahlSprache").
void sprachauswahlenAnmelden();

} // namespace masterdata
