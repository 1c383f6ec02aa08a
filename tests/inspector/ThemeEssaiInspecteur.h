#pragma once

#include "chart/DessinPalais.h"
#include "chart/GrillePalais.h"
#include "chart/Hexagramme.h"
#include "chart/Maisons.h"
#include "chart/astres/DessinAstres.h"
#include "chart/palais/VarPalais.h"
#include "chart/periodes/Portails.h"
#include "composition/EtatComposition.h"
#include "composition/ReferenceComposition.h"
#include "inspector/DescriptionsTheme.h"
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "shared/Contexte.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

// Points de la page du thème et ce qu'ils décrivent : le panneau 3 de la barre d'état et le titre
// de la fenêtre, vides quand rien n'est décrit. Un point est donné par la zone que le tracé a
// relevée (son centre), ou par sa position en pour cent de la surface imprimable.
struct PointAttendu
{
    const char* quoi;
    std::optional<std::pair<SorteZone, int>> zone;
    double x;
    double y;
    const char* panneau3;
    const char* titre;
};

// Un petit thème tracé pour l'inspecteur par le dessin du programme : Destin au palais 3, Barre de
// Coupe sur les palais 1 et 2, Barre de Néant sur 2 et 3, portails de l'année (hexagramme 12) et du
// mois (40) au palais 4, du jour (20) au 9, de l'heure (30) au 12, hexagramme 3 de la décennie au
// palais 5, hexagramme 1 du Destin ; quelques astres et hexagrammes dans les tables.
struct ThemeEssaiInspecteur
{
    // Noms des maisons depuis le Destin.
    static QString Maison(int secteur)
    {
        static const char* const noms[12] = {"Personnalité", "Parents", "Bonheur",  "Biens",
                                             "Carrière",     "Amis",    "Voyages",  "Santé",
                                             "Richesse",     "Enfants", "Conjoint", "Fratrie"};
        return QString::fromUtf8(noms[secteur - 1]);
    }

    void prepare()
    {
        ASSERT_TRUE(dossier.isValid());
        ASSERT_TRUE(base.ouvreOuCree(dossier.filePath("ref.db")).ok());
        ASSERT_TRUE(base.execute("CREATE TABLE ASTRES (numAstre INTEGER, TYPEDISPO TEXT, Qualite TEXT, "
                                 "Nature TEXT, Direction TEXT, DescMeta TEXT, Decription TEXT, "
                                 "PartieCorps TEXT, Aliments TEXT, Objets TEXT)")
                        .ok());
        const QVariant nul;
        const QList<QVariantList> astres = {
            {5, "Mobile", nul, "Eau", nul, nul, "Il disperse ce qu'il touche.", nul, nul, nul},
            {7, "Fixe", "Faste", "Bois", "Est", "Veille sur %5%.", "Il ordonne la maison.", "Foie",
             "Blé et %5%", "Règle"},
            {99, nul, nul, nul, nul, nul, "La coupe tranche les appuis.", nul, nul, nul},
            {105, nul, nul, nul, nul, nul, "Le néant vide les promesses.", nul, nul, nul},
        };
        for (const QVariantList& ligne : astres)
            ASSERT_TRUE(base.execute("INSERT INTO ASTRES VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", ligne).ok());
        ASSERT_TRUE(base.execute("CREATE TABLE HEXAGRAMMES (num INTEGER, Nom TEXT, comment TEXT, "
                                 "Connexion TEXT, Jugement TEXT, CommentDecision TEXT)")
                        .ok());
        for (int n : {1, 3, 12, 20, 30, 40})
            ASSERT_TRUE(base.execute("INSERT INTO HEXAGRAMMES VALUES (?, ?, ?, ?, ?, ?)",
                                     {n, QStringLiteral("Nom%1").arg(n), QStringLiteral("Com%1").arg(n),
                                      QStringLiteral("Cx%1").arg(n), QStringLiteral("Jugement%1").arg(n),
                                      QStringLiteral("Decision%1").arg(n)})
                            .ok());
        auto a = plateforme::Recordset::ouvre(base, "ASTRES");
        ASSERT_TRUE(a.ok());
        ASTRES = std::move(a).valeur();
        auto h = plateforme::Recordset::ouvre(base, "HEXAGRAMMES");
        ASSERT_TRUE(h.ok());
        HEXAGRAMMES = std::move(h).valeur();

        theme::InitVarPalais(ctx.palais, false);
        theme::InitGrillePalais(ctx.theme, 1);
        ctx.theme.NumPalaisDestin = 3;
        for (int p = 1; p <= 12; ++p)
            ctx.palais.TabPalais(p).NomSecteur = Maison(((p - 3 + 12) % 12) + 1);
        ctx.astres.NomsFrancaisAstres(5) = QStringLiteral("Fleuve Errant");
        ctx.astres.NomsFrancaisAstres(7) = QStringLiteral("Grand Intendant");
        ctx.palais.TabPalais(1).AstresPrimaires(1) = 7;
        ctx.palais.TabPalais(6).AstresTertiaires(2) = 5;
        ctx.palais.TabPalais(2).AstresSecondaires(6) = 5;
        ctx.astres.PalaisBarreCoupe = 1;
        ctx.astres.PalaisBarreNeant = 2;
        ctx.calendrier.QualiteAnneeEtude = QStringLiteral("+");
        ctx.modes.MethodePortails = true;
        // Les fiches que les rapports et l'inspecteur lisent, comme la base les charge.
        reference->astres(5).Decription = QStringLiteral("Il disperse ce qu'il touche.");
        reference->astres(7).DescMeta = QStringLiteral("Veille sur %5%.");
        reference->astres(7).Decription = QStringLiteral("Il ordonne la maison.");
        reference->secteurs = {
            {1, QStringLiteral("Personnalité"), QStringLiteral("Le caractère, marqué par %7%.")},
            {11, QStringLiteral("Conjoint"), QStringLiteral("L'union et ce qui la soutient.")},
        };
        dessine();
    }

    // La page du thème : palais, portails, hexagrammes, astres et barres, relevés au passage.
    void dessine()
    {
        pageTheme.setOrientation(page::ControlePage::kPaysage);
        pageTheme.Action(page::ActionPage::NouveauDocument);
        theme::CreationVarPalais(pageTheme, ctx, ctx.theme.zones);
        periodes::TracePortails(pageTheme, ctx, ctx.theme.zones);
        // Chaque hexagramme est tiré des deux palais qui donnent le numéro voulu, puis reçoit son rôle.
        const auto hexagramme = [this](const TypeCadre& c, double y, int numero, SorteZone sorte, int palais,
                                       double echelle, const QRectF& cadre,
                                       RolePortail role = RolePortail::Aucun)
        {
            const auto [haut, bas] = palaisDeLHexagramme(numero);
            theme::DessineHexagramme(pageTheme, ctx, ctx.theme.zones, HEXAGRAMMES, c.X2, y, haut, bas, true,
                                     echelle, cadre);
            ctx.theme.zones.nommeDernierHexagramme(sorte, palais, role);
        };
        const TypeCadre& decennie = ctx.palais.CoordPalais(5);
        hexagramme(decennie, decennie.Y1, 3, SorteZone::HexagrammeDecennie, 5, 0.5,
                   QRectF(QPointF(decennie.X1, decennie.Y1), QPointF(decennie.X2, decennie.Y1 + 2.7)));
        const struct
        {
            int portail;
            int numero;
            RolePortail role;
        } portails[] = {{4, 12, RolePortail::Annee},
                        {4, 40, RolePortail::Mois},
                        {9, 20, RolePortail::Jour},
                        {12, 30, RolePortail::Heure}};
        for (const auto& [p, numero, role] : portails)
        {
            const TypeCadre& c = ctx.palais.CoordPortails(p);
            hexagramme(c, c.Y2 - 2.3, numero, SorteZone::HexagrammePortail, p, 0.5,
                       QRectF(QPointF(c.X1, c.Y1), QPointF(c.X2, c.Y2)), role);
        }
        hexagramme(ctx.palais.CoordPortails(8), ctx.palais.CoordPortails(8).Y2, 1,
                   SorteZone::HexagrammeDestin, 3, 1, QRectF());

        theme::DessinAstres trace(pageTheme, ctx, ctx.theme.zones);
        const auto astre = [&](int p, int n, theme::ColonneAstre colonne, int ligne)
        {
            theme::AstreInscrit a;
            a.palais = p;
            a.cadre = ctx.palais.CoordPalais(p);
            a.astre = n;
            a.colonne = colonne;
            a.ligne = ligne;
            trace.ecritAstre(a);
        };
        trace.commence();
        astre(1, 7, theme::ColonneAstre::Centre, 1);
        astre(6, 5, theme::ColonneAstre::Droite, 2);
        astre(2, 5, theme::ColonneAstre::Gauche, 6);
        trace.ecritBarre(1, QStringLiteral("B/C"));
        trace.ecritBarre(2, QStringLiteral("B/N"));
        trace.termine();
        pageTheme.Action(page::ActionPage::FinDocument);
    }

    // Le palais du haut et celui du bas dont l'hexagramme, dans le sens direct, porte ce numéro.
    std::pair<int, int> palaisDeLHexagramme(int numero) const
    {
        for (int haut = 1; haut <= 12; ++haut)
            for (int bas = 1; bas <= 12; ++bas)
                if (ctx.noms.TableHexagrammes[theme::CalculeTrigramme(bas, true) - 1]
                                             [theme::CalculeTrigramme(haut, true) - 1] == numero)
                    return {haut, bas};
        ADD_FAILURE() << "aucun couple de palais pour l'hexagramme " << numero;
        return {1, 1};
    }

    // Le point (pour cent) du point attendu : le centre de la dernière zone de sa sorte et de son
    // palais posée sur la première feuille, ou sa position.
    QPointF pointDe(const PointAttendu& point) const
    {
        if (!point.zone)
            return {point.x, point.y};
        const auto [sorte, palais] = *point.zone;
        for (auto it = ctx.theme.zones.zones.rbegin(); it != ctx.theme.zones.zones.rend(); ++it)
            if (it->feuille == 1 && it->sorte == sorte && it->palais == palais)
                return it->boite.center();
        ADD_FAILURE() << "aucune zone pour " << point.quoi;
        return {};
    }

    inspecteur::SourcesDescriptions sources() { return {ctx, reference, etat, ASTRES, HEXAGRAMMES}; }

    QTemporaryDir dossier;
    page::ControlePage pageTheme;
    plateforme::BaseDonnees base;
    plateforme::Recordset ASTRES;
    plateforme::Recordset HEXAGRAMMES;
    Contexte ctx;
    LueAuBesoin<composition::ReferenceComposition> reference;
    composition::EtatComposition etat;
};

inline const PointAttendu kPointsTheme[] = {
    {"en-tête gauche du palais 1", std::pair{SorteZone::EntetePalais, 1}, 0, 0,
     "Palais : Conjoint  Astre :  Sect : 11", "Conjoint"},
    {"astre du palais 1", std::pair{SorteZone::Astre, 1}, 0, 0,
     "Palais : Conjoint  Astre : Grand Intendant Sect : 11", "Grand Intendant"},
    {"ligne vide", std::pair{SorteZone::Palais, 1}, 0, 0, "Palais : Conjoint  Astre : Aucun Sect : 0", ""},
    {"astre du palais 2", std::pair{SorteZone::Astre, 2}, 0, 0,
     "Palais : Fratrie  Astre : Fleuve Errant Sect : 12", "Fleuve Errant"},
    {"marque de la Barre de Coupe", std::pair{SorteZone::Barre, 1}, 0, 0, nullptr, "Barre de Coupe"},
    {"marque de la Barre de Néant", std::pair{SorteZone::Barre, 2}, 0, 0, nullptr, "Barre de Néant"},
    {"hexagrammes des portails de l'année et du mois", std::pair{SorteZone::HexagrammePortail, 4}, 0, 0,
     "Portail : Parents", "Hexagrammes 12 et 40"},
    {"hexagramme du portail du jour", std::pair{SorteZone::HexagrammePortail, 9}, 0, 0, "Portail : Voyages",
     "Hexagramme n°\u00A020"},
    {"hexagramme du portail de l'heure", std::pair{SorteZone::HexagrammePortail, 12}, 0, 0,
     "Portail : Enfants", "Hexagramme n°\u00A030"},
    {"portail sans hexagramme", std::pair{SorteZone::Portail, 1}, 0, 0, "Portail : Conjoint", ""},
    {"hexagramme de la décennie", std::pair{SorteZone::HexagrammeDecennie, 5}, 0, 0,
     "Palais : Bonheur  Astre :  Sect : 0", "Hexagramme n°\u00A03"},
    {"hexagramme du Destin", std::pair{SorteZone::HexagrammeDestin, 3}, 0, 0,
     "Case Centrale : Hexagramme n°\u00A01", "Hexagramme n°\u00A01"},
    {"centre hors de l'hexagramme", std::nullopt, 45, 45, "Case Centrale", ""},
    {"loin sous le carré", std::nullopt, 50, 130, "", ""},
    {"loin à droite", std::nullopt, 130, 50, "", ""},
};
