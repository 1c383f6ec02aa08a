/*
 * Builds the shared test report: a fixed cover person and a five-sheet document written with the
 * report fragment helpers, which the PDF test reads back page by page. The calls must run in this
 * order: cell handling is installed before any table and NouveauDocument before any content. Sheet
 * breaks put the cover, summary, Flash section and filled section on sheets 1 to 4, the
 * overflowing box lands on sheet 5, and FinDocument closes the document. The caller owns the
 * assistants flag, which the installed cell handling reads while tables are drawn.
 */
#pragma once

#include "drawing/Textes.h"
#include "platform/page/ControlePage.h"
#include "reports/EncadreTexte.h"
#include "reports/PageCouverture.h"
#include "reports/TableauxRapport.h"

using page::ControlePage;

// La personne des pages de garde d'essai : naissance saisie à 14:30, corrigée à 13:41 ; 35 ans,
// 36 Souei.
inline rapports::DonneesPageGarde PageGardeEssai()
{
    rapports::DonneesPageGarde d;
    d.Nom = QStringLiteral("Martin");
    d.Prenom = QStringLiteral("Élise");
    d.Date = ValeurDate::depuis(1989, 6, 12);
    // heure holds the entered 14:30; the cover is expected to print the 13:41 from
    // DateNaissanceCorrigee, followed by « (heure solaire) ».
    d.heure = ValeurDate::depuis(1899, 12, 30, 14, 30);
    d.Destin = QStringLiteral("Or du sable");
    d.ANNEECHIN = QStringLiteral("SERPENT KY");
    d.Remarque = QStringLiteral("Heure de la Chèvre");
    d.AgeGregorien = 35;
    d.AgeSouei = 36;
    d.ElementNatal = QStringLiteral("Terre");
    d.DateNaissanceCorrigee = ValeurDate::depuis(1989, 6, 12, 13, 41);
    d.Ville = QStringLiteral("Lyon");
    d.signeAnnee = 6;
    d.signeHeure = 8;
    return d;
}

// Le document d'essai des rapports, écrit avec les fragments littéraux des rapports : page de
// garde, sommaire, ouverture d'une section Flash, fragment déséquilibré, tableau d'assistants,
// tableau à retour chariot dans une cellule, et un encadré qui ne tient plus en bas de page.
inline void EcritDocumentEssai(ControlePage& page, bool& TableauAssistantsEnCours)
{
    // Must come before every table: it ties cell formatting to the caller's flag, so the third
    // column is bold only while AjouteTableauAssistants has the flag set.
    rapports::InstalleCellulesRapport(page, TableauAssistantsEnCours);
    page.Action(page::ActionPage::NouveauDocument);
    // The PDF test expects each page to end with « page N », where N is the sheet number.
    page.Footer = QStringLiteral("https://exemple.org/partenaire||page %d");

    rapports::DonneesPageGarde d = PageGardeEssai();
    // Braces in plain data must print as written rather than act as an RTF group: the test expects
    // « Saint-{Étienne} » on page 1.
    d.Ville = QStringLiteral("Saint-{Étienne}");
    d.introduction = QStringLiteral("Les pages qui suivent lisent le thème palais par palais, "
                                    "en partant du Destin.");
    rapports::AffichePageGarde(page, QStringLiteral("Interprétation du thème astral chinois"), d);

    // No sheet break is requested between the cover and this summary, yet the PDF test expects
    // them on pages 1 and 2.
    page.TextRTF(QStringLiteral("{{ \\par\\par\\par\\par\\qc\\fs74\\qc {\\b\\qc Sommaire } \\par\\par"
                                "\\ql\\fs38{\\b\\ul\\i Uranologie Chinoise} \\par"
                                "\\ql\\fs38{\\b\\ul\\i Introduction} \\par"
                                "\\ql\\fs30{\\b\\i   Fondements de l'astrologie chinoise} \\par "
                                "\\ql\\fs38{\\b\\ul\\i Interprétation à partir des signes zodiacaux} \\par"
                                "\\ql\\fs30{\\b\\i   Traits de caractère du signe\\par "
                                "  Traits de caractère du signe compagnon de route} \\par "
                                "\\ql\\fs38{\\b\\ul\\i Analyse détaillée du thème} \\par"
                                "\\ql\\fs30{\\b\\i   Qualité cosmique \\par "
                                "   Étude du terrain \\par "
                                "   Analyse détaillée par secteur \\par "
                                "      {\\fs22 Présentation du secteur}\\par "
                                "      {\\fs22 Analyse des aspects des astres}\\par "
                                "   Analyse des décennies \\par "
                                "   Analyse de l'année d'étude \\par}\\par "
                                "\\fs18\\par\\par Site partenaire : https://exemple.org/partenaire}}"));
    page.Action(page::ActionPage::NouvelleFeuille);

    // Ouverture d'une section Flash : la position du titre, son encadré, puis le texte.
    dessin::PositionneTexte(page, 10, 5);
    rapports::EncadreTexte(page, 100, 5, QStringLiteral("{\\qc{\\qc\\b\\fs48 VOTRE PROFIL DOMINANT}\\par}"));
    page.TextRTF(QStringLiteral("{\\ql{\\qc\\fs32\\b Ce profil s'exprime avec toute sa puissance.\\par}}"));
    // This fragment opens a group it never closes, which is the unbalanced fragment the
    // description lists; the text after it must still reach page 3.
    page.TextRTF(QStringLiteral(
        "{\\fs20\\par\\par    {\\fs20\\i\\ul Significations données par les astres : }\\par "));
    page.TextRTF(QStringLiteral(
        "{\\b Tu Vi}\\par L'astre de l'empereur donne autorité et sens des responsabilités.\\par\\par"));

    // The format string gives three columns, rows are split by « ; » and cells by « | », and the
    // TOTAL row leaves its last two cells empty. The helper clears the flag again once the table
    // is drawn.
    rapports::AjouteTableauAssistants(
        page, TableauAssistantsEnCours,
        page::LisTableau(
            QStringLiteral("+3500|+^4000|+^1000;"),
            QStringLiteral("Assistants attitrés|Assistant en convergence|Part;"),
            QStringLiteral("Groupement Tu Vi,Thien Phu|Thien Phu|1 / 2;TOTAL groupements : 1 / 2||;"),
            0xC0C0C0, 0xFFFFFF));
    page.TextRTF(QStringLiteral("{\\fs32\\ql\\par\\par{\\b\\ul Décennie : [4-13] Palais : Destin} \\par }"));
    // The remarks cell holds a carriage return, and both sides of it, « Dissonance » and «
    // Décennie->Étoile=Ralentie », must appear on page 3.
    page.AddTable(QStringLiteral("+1440|+^800|+^800|+^800|+^800|+^4500;"),
                  QStringLiteral("Astre Primaire|Élément décennie|Élément année étude|Élément Astre|Élément "
                                 "destiné|Remarques;"),
                  QStringLiteral("Tu Vi|Feu|Terre|Bois|Eau|Qualité palais : Yang <-> Qualité Astre : Yin => "
                                 "Dissonance\rDécennie->Étoile=Ralentie, Étoile->Année=Épuisée;"),
                  0x808080, 0xFFFFFF);
    page.Action(page::ActionPage::NouvelleFeuille);

    // Une section remplie jusqu'en bas : l'encadré suivant ne tient plus.
    for (int i = 0; i < 40 && page.nombreFeuilles() == 4; ++i)
        page.TextRTF(
            QStringLiteral("{\\fs24 Paragraphe %1 du mois : les astres de la lune courante.\\par}").arg(i));
    // Puts the pen 300 units above the paper's bottom edge; the test expects EncadreTexte to move
    // the box to the top of a new sheet from there.
    page.CurrentY = page.PageHeight() - 300;
    rapports::EncadreTexte(page, 100, 5, QStringLiteral("{\\qc{\\qc\\b\\fs48 ASPECTS DE L'HEURE}\\par}"));
    page.TextRTF(QStringLiteral("{\\fs20 fin de la dernière section}"));
    page.Action(page::ActionPage::FinDocument);
}
