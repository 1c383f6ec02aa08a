#pragma once

#include "drawing/Images.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "shared/Contexte.h"

#include <gtest/gtest.h>

// Une page de thème d'essai : paysage, marge gauche au repos, contexte neuf.
struct PageThemeEssai : ::testing::Test
{
    PageThemeEssai()
    {
        page.setOrientation(dessin::ControlePage::kPaysage);
        dessin::RemetMargeGauche(page);
    }

    // La dernière opération enregistrée, du genre attendu.
    template <class Op> const Op& derniere() const
    {
        return std::get<Op>(page.feuilleCourante().operations.back());
    }

    dessin::ControlePage page;
    Contexte ctx;
};

// Un document de trois feuilles : un thème en paysage avec formes et images, puis un rapport
// en texte riche avec pieds de page, qui coule sur deux feuilles.
inline void EcritDocumentEssai(dessin::ControlePage& page)
{
    using namespace dessin;
    page.setOrientation(ControlePage::kPaysage);
    page.Action(page::ActionPage::NouveauDocument);
    RemetMargeGauche(page);
    page.Footer = QStringLiteral("Par le logiciel Kelan||page %d");
    page.FontName = QStringLiteral("Times New Roman");
    page.FontSize = 14;
    page.BrushStyle = 1;
    DessineRectangle(page, 0, 0, 100, 100);
    for (int i = 0; i < 12; ++i)
    {
        const double x = (i % 4) * 25.0;
        const double y = (i / 4) * 33.0;
        DessineCadreBicolore(page, x + 1, y + 1, x + 24, y + 32, QStringLiteral("RAT"),
                             QStringLiteral("Eau"));
        PlaceImage(page, x + 17, y + 20, ChargeImage(QStringLiteral("S%1").arg(i + 1)));
        PlaceTrigramme(page, 1, x + 12, y + 28, ChargeImage(QStringLiteral("T%1").arg(i + 1)));
    }
    DessineCercle(page, 50, 50, 10);
    InscritTexte(page, 26, 35, QStringLiteral("Palais du Destin"));
    page.NewPage();

    page.FontSize = 11;
    PositionneTexte(page, 10, 5);
    QString rapport = QStringLiteral("{\\qc\\b\\fs32 Interpr\\'e9tation\\par}");
    for (int i = 0; i < 60; ++i)
        rapport += QStringLiteral("Le {\\b Soleil} et la {\\i Lune} se partagent le palais num\\'e9ro %1. ")
                       .arg(i)
                       .repeated(3) +
                   QStringLiteral("\\par ");
    page.TextRTF(rapport);
    page.Action(page::ActionPage::FinDocument);
}
