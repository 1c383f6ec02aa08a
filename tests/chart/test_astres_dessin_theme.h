#pragma once

#include "chart/astres/ChargementAstres.h"
#include "chart/astres/DessinAstres.h"
#include "drawing/PagePourcent.h"
#include "platform/db/BaseDonnees.h"
#include "shared/Contexte.h"
#include "shared/ResultatsTheme.h"
#include "support/DossierEssai.h"
#include "test_astres_commun.h"

// Les astres d'un thème entier sur une page en paysage, sur les tables de la base de référence
// construite : la naissance NaissanceGiapTi avec les astres annuels de 1986 (Bính Dần), les
// douze palais en simples rectangles, les marques, les couleurs des éléments et les couples.
struct ThemeSurPage
{
    Contexte ctx;
    page::ControlePage page;
    bool charge = false; // la base de référence a été lue

    ThemeSurPage()
    {
        DossierEssai dossier;
        plateforme::BaseDonnees base;
        charge = base.ouvre(dossier.fichier("Kelan.dlg"), plateforme::BaseDonnees::Mode::LectureSeule).ok() &&
                 theme::ChargeReferenceAstres(base, ctx.astres.reference()).ok();
        theme::ConstruitTablesAstres(ctx.astres, true);
        ctx.options.AffBrillance = true;
        ctx.options.AffYinYang = true;
        ctx.options.AffCouleurElement = true;
        ctx.palais.CoordPalais = cadresDuTheme();
        const int destin = NaissanceGiapTi().NumPalaisDestin;
        for (int p = 1; p <= 12; ++p)
            ctx.palais.TabPalais(p).NomSecteur = ctx.noms.NomsPalais(theme::PalaisSuivant(p, 1 - destin));
        page.setOrientation(page::ControlePage::kPaysage);
    }
    ThemeSurPage(const ThemeSurPage&) = delete;

    // Un nouveau document d'une feuille : palais, astres, barres et couples.
    void dessine()
    {
        page.Action(page::ActionPage::NouveauDocument);
        dessin::RemetMargeGauche(page);
        page.BrushStyle = 1;
        for (const TypeCadre& c : ctx.palais.CoordPalais)
            dessin::DessineRectangle(page, c.X1, c.Y1, c.X2, c.Y2);
        theme::DessinAstres trace(page, ctx, ctx.theme.zones);
        theme::ChantierAstres chantier{
            ctx.astres, ctx.palais.TabPalais, ctx.palais.CoordPalais, ctx.options, ctx.noms, &trace};
        theme::EffaceAstresTheme(ctx.astres, ctx.palais.TabPalais, ctx.palais.TabPalaisAnnexes);
        theme::PlaceAstresTheme(chantier, NaissanceGiapTi());
        theme::PlaceAstresAnnuels(chantier, 3, 3);
        theme::TraceCouplesAstres(page, ctx, ctx.astres.IndexCouleurCouple);
        page.Action(page::ActionPage::FinDocument);
    }
};
