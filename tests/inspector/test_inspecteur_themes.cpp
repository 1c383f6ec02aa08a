// L'inspecteur sur des thèmes entiers tirés au sort : chaque nom d'astre et chaque marque de barre
// que la page montre se décrit lui-même, au centre et aux coins de sa boîte, palais resserrés
// compris.
#include "chart/GrillePalais.h"
#include "chart/astres/DessinAstres.h"
#include "chart/astres/TexteAstre.h"
#include "inspector/InspecteurTheme.h"
#include "shared/Texte.h"
#include "support/NaissanceEssai.h"

#include <QHash>
#include <gtest/gtest.h>
#include <random>
#include <set>

using namespace inspecteur;

namespace
{

// Un texte de la page à montrer à l'inspecteur et les titres qui le décrivent.
struct TexteAttendu
{
    QString texte;
    QRectF boite; // twips
    QStringList titres;
};

class InspecteurThemesTires : public ::testing::Test, public ProgrammeThemeEssai
{
protected:
    void SetUp() override
    {
        const Resultat<void> pret = prepare();
        ASSERT_TRUE(pret.ok()) << pret.erreur().detail.toStdString();
        const Resultat<void> serie = PrepareSerieDeThemes(*this);
        ASSERT_TRUE(serie.ok()) << serie.erreur().detail.toStdString();
        // Les fiches des astres restent vides : le titre d'une description vient des noms du
        // thème, et chaque point ne compose ainsi qu'une description courte.
        ASSERT_TRUE(fiches.ouvreOuCree(dossier.fichier(QStringLiteral("fiches.db"))).ok());
        ASSERT_TRUE(
            fiches
                .execute(QStringLiteral("CREATE TABLE ASTRES (numAstre INTEGER, TYPEDISPO TEXT, "
                                        "Qualite TEXT, Nature TEXT, Direction TEXT, DescMeta TEXT, "
                                        "Decription TEXT, PartieCorps TEXT, Aliments TEXT, Objets TEXT)"))
                .ok());
        auto astres = plateforme::Recordset::ouvre(fiches, QStringLiteral("ASTRES"));
        ASSERT_TRUE(astres.ok());
        ASTRES = std::move(astres).valeur();
        // Comme la fenêtre principale avant chaque thème.
        theme::InitGrillePalais(ctx.theme, static_cast<int>(theme::ModeGrille::Theme));
    }

    // Les noms d'astres et les marques de barres de la page du thème, avec leurs boîtes.
    std::vector<TexteAttendu> textesDuTheme()
    {
        QHash<QString, QStringList> noms;
        for (int n = 1; n <= TablesAstres::kNombre; ++n)
            for (int degre = 0; degre <= 5; ++degre)
            {
                // Le nom tel que la page l'écrit, en typographie française.
                QStringList& titres =
                    noms[texte::Typographie(theme::TexteAstreDegre(ctx.astres, n, degre, ctx.options))];
                if (!titres.contains(ctx.astres.NomsFrancaisAstres(n)))
                    titres << ctx.astres.NomsFrancaisAstres(n);
            }
        std::vector<TexteAttendu> textes;
        for (const page::Operation& op : page.document().feuilles.first().operations)
        {
            const auto* t = std::get_if<page::OpTexte>(&op);
            if (t == nullptr)
                continue;
            const QRectF boite = page::BoiteTexte(*t);
            if (t->texte.startsWith(QLatin1String("B/C")))
                textes.push_back({t->texte, boite, {QStringLiteral("Barre de Coupe")}});
            else if (t->texte.startsWith(QLatin1String("B/N")))
                textes.push_back({t->texte, boite, {QStringLiteral("Barre de Néant")}});
            else if (noms.contains(t->texte) && sousUnEnTete(boite))
                textes.push_back({t->texte, boite, noms.value(t->texte)});
        }
        return textes;
    }

    // Dans un palais, sous la ligne de son nom : là où s'écrivent les astres.
    bool sousUnEnTete(const QRectF& boite) const
    {
        const QPointF haut = PourcentImprimable(page, boite.center().x(), boite.top());
        for (int p = 1; p <= 12; ++p)
        {
            const TypeCadre& c = ctx.palais.CoordPalais(p);
            if (haut.x() > c.X1 && haut.x() < c.X2 && haut.y() > c.Y1 + 1 && haut.y() < c.Y2)
                return true;
        }
        return false;
    }

    // Les palais dont les lignes d'astres se resserrent pour tenir au-dessus des décennies.
    int palaisResserres() const
    {
        int resserres = 0;
        for (int p = 1; p <= 12; ++p)
        {
            const TypePalais& palais = ctx.palais.TabPalais(p);
            int lignes = 0;
            for (int l = 1; l <= TypePalais::kLignes; ++l)
                if (palais.AstresPrimaires(l) > 0 || palais.AstresSecondaires(l) > 0 ||
                    palais.AstresTertiaires(l) > 0)
                    lignes = l;
            const TypeCadre& c = ctx.palais.CoordPalais(p);
            if (theme::LignesDuPalais(lignes, 1.0, c.Y2 - c.Y1).pas < 1.8 - 1e-9)
                ++resserres;
        }
        return resserres;
    }

    // Ce que le pointeur décrit au point (twips) de la première feuille.
    QString titreEn(const QPointF& point)
    {
        EtatInspecteur etat;
        SourcesDescriptions sources{ctx, reference, etatComposition, ASTRES, donnees.HEXAGRAMMES};
        const QPointF pourcent = PourcentImprimable(page, point.x(), point.y());
        return DecritPoint(etat, sources, false, 1, pourcent.x(), pourcent.y()).affichage.Titre.value_or("");
    }

    plateforme::BaseDonnees fiches;
    plateforme::Recordset ASTRES;
    LueAuBesoin<composition::ReferenceComposition> reference;
    composition::EtatComposition etatComposition;
};

// La part de la boîte qu'aucune autre ne couvre : les boîtes de deux lignes voisines se
// chevauchent un peu (la ligne d'un texte est plus haute que le pas des lignes d'astres).
QRectF PartPropre(QRectF boite, const std::vector<TexteAttendu>& textes)
{
    const QRectF entiere = boite;
    for (const TexteAttendu& autre : textes)
    {
        const QRectF b = autre.boite;
        if (b == entiere || !b.intersects(boite))
            continue;
        if (std::abs(b.top() - entiere.top()) < 1)
        {
            if (b.left() > entiere.left())
                boite.setRight(std::min(boite.right(), b.left()));
            else
                boite.setLeft(std::max(boite.left(), b.right()));
        }
        else if (b.top() > entiere.top())
            boite.setBottom(std::min(boite.bottom(), b.top()));
        else
            boite.setTop(std::max(boite.top(), b.bottom()));
    }
    return boite;
}

// Le centre et, juste en dedans, les quatre coins.
std::vector<QPointF> PointsDe(const QRectF& boite)
{
    const double dx = std::max(1.0, boite.width() * 0.03);
    const double dy = std::max(1.0, boite.height() * 0.03);
    const QRectF d = boite.adjusted(dx, dy, -dx, -dy);
    return {boite.center(), d.topLeft(), d.topRight(), d.bottomLeft(), d.bottomRight()};
}

TEST_F(InspecteurThemesTires, ChaqueAstreEtChaqueMarqueSeDecriventEuxMemes)
{
    const int nombre = 300;
    std::mt19937 alea(20261215);
    int astres = 0;
    int marques = 0;
    int resserres = 0;
    QStringList fautes;
    // Chaque thème signale sa copie PDF non écrite.
    const CaptureAvertissements avertissements;
    for (int rang = 0; rang < nombre; ++rang)
    {
        SCOPED_TRACE(rang);
        // La minute, le jour, puis le sexe : l'ordre de toujours, d'où les mêmes naissances.
        const int minutes = static_cast<int>(alea() % 1440);
        const int jours = static_cast<int>(alea() % 40000);
        const bool homme = alea() % 2 == 0;
        const ValeurDate date = ValeurDate::depuis(1920, 1, 1).plusJours(jours).plusMinutes(minutes);
        const Resultat<void> posee = PoseNaissance(*this, {homme, date});
        ASSERT_TRUE(posee.ok()) << posee.erreur().detail.toStdString();
        // Les astres de l'année et les portails ajoutent des lignes : les palais se resserrent.
        ctx.modes.MethodePortails = rang % 4 != 1;
        ctx.modes.MethodeAstresMobiles = rang % 4 != 2;
        ctx.options.Langue = rang % 3 == 0;
        ctx.panneauEtude.Heure = ValeurDate((alea() % 1440) / 1440.0);
        const Resultat<theme::AffichageTheme> r = dresseAvecAstres();
        ASSERT_TRUE(r.ok()) << r.erreur().detail.toStdString();
        resserres += palaisResserres();

        const std::vector<TexteAttendu> textes = textesDuTheme();
        for (const TexteAttendu& t : textes)
        {
            (t.titres.first().startsWith(QLatin1String("Barre")) ? marques : astres) += 1;
            for (const QPointF& point : PointsDe(PartPropre(t.boite, textes)))
            {
                const QString titre = titreEn(point);
                if (!t.titres.contains(titre))
                {
                    fautes << QStringLiteral("thème %1 : « %2 » décrit comme « %3 »")
                                  .arg(rang)
                                  .arg(t.texte, titre);
                    break;
                }
            }
        }
    }
    EXPECT_GT(astres, nombre * 30);
    EXPECT_GT(marques, nombre);
    EXPECT_GT(resserres, nombre / 10) << "trop peu de palais resserrés pour que l’essai les couvre";
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " textes mal décrits sur " << astres << " astres et "
                                  << marques << " marques\n"
                                  << fautes.mid(0, 30).join(QLatin1Char('\n')).toStdString();
}

} // namespace
