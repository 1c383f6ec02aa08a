-- Groupes d'astres (« bộ sao ») selon la tradition vietnamienne courante du Tử Vi Đẩu Số, telle
-- que la donnent les manuels vietnamiens d'usage : les quatre familles d'astres majeurs
-- (Tử Phủ Vũ Tướng, Sát Phá Liêm Tham, Cơ Nguyệt Đồng Lương, Cự Nhật), les six astres
-- favorables et les six néfastes, les paires classiques, les cycles de placement.
-- numordre : rang du groupe (1 à 35), clé de la ligne : les lignes se lisent dans cet ordre et
-- le groupe de rang k est la k-ième. Les groupes 1 à 9 sont les profils parmi lesquels on
-- choisit le profil dominant ; le groupe 28 (les deux barres) n'est jamais mesuré.
-- numgroupe : le code que portent les astres dans GRP1 à GRP3 de ASTRES et que citent les
-- règles de combinaison ; ici le rang écrit en texte.
-- listeAstres : codes « A » suivis du numéro d'astre, séparés par « , » sans blanc ; A99 et A105
-- sont la Barre de Coupe et la Barre de Néant.
-- BrillanceMin, BrillanceMax : somme des (brillance − 2) qui vaut 100 % d'éclat terni ou d'éclat
-- plein, pour les groupes dont les astres ont des degrés de brillance ; 0 sinon.
-- Description : le profil ou le sens du groupe ; DescripMeta : ses aspects métaphysiques (NULL
-- quand le groupe n'en a pas). %n% y renvoie à l'astre n.
-- « [le natif|la native] » y donne les deux formes des mots sur le natif qui changent avec son sexe.
-- Chaque phrase est enfermée dans sa marque (docs/lectures.md) : « ⟦0 …⟧ » quand elle ne tranche
-- aucun axe de la table AXES, « ⟦axe± …⟧ » sinon, suivie des conditions qu'elle demande au thème ;
-- « brillant » y lit l'éclat du groupe.
CREATE TABLE GROUPES (
    numordre INTEGER PRIMARY KEY,
    numgroupe TEXT NOT NULL,
    Nom TEXT NOT NULL,
    listeAstres TEXT NOT NULL,
    BrillanceMin REAL NOT NULL DEFAULT 0,
    BrillanceMax REAL NOT NULL DEFAULT 0,
    Description TEXT NOT NULL,
    DescripMeta TEXT
);
INSERT INTO GROUPES VALUES (1, '1', 'Les Bâtisseurs', 'A104,A83,A111,A93', -4, 12,
'⟦0 Le profil des bâtisseurs réunit %104%, %83%, %111% et %93%, la famille qui gouverne, garde et administre.⟧ ⟦0 [Le natif|La native] de ce profil a besoin d''un cadre qu''[il construit lui-même|elle construit elle-même] : [il|elle] organise, délègue, protège ceux qui dépendent [de lui|d''elle] et supporte mal le désordre.⟧ ⟦reussite- Sa réussite vient avec la durée, par la confiance qu''[il|elle] inspire et la solidité de ce qu''[il|elle] met en place, plutôt que par les coups d''éclat.⟧ ⟦0 Son écueil est l''autoritarisme et une certaine raideur quand on discute ses décisions.⟧',
'⟦0 Ces astres du boisseau du Nord et du Centre parlent de l''ordre juste : [le natif|la native] apprend dans cette vie que le pouvoir n''est qu''un service rendu.⟧ ⟦0 Sa voie intérieure passe par la générosité [de celui|de celle] qui possède et qui sait partager.⟧');
INSERT INTO GROUPES VALUES (2, '2', 'Les Conquérants', 'A69,A45,A34,A67', -4, 12,
'⟦0 Le profil des conquérants réunit %69%, %45%, %34% et %67%, la famille du mouvement, de la rupture et du désir.⟧ ⟦0 [Le natif|La native] de ce profil avance par crises et par conquêtes : [il|elle] détruit pour reconstruire, change de cap sans regret et donne sa pleine mesure dans l''adversité.⟧ ⟦0 Sa vie connaît des hauts et des bas marqués.⟧ ⟦voyages- Les départs, les changements de métier ou de pays y sont fréquents.⟧ ⟦0,brillant [Bien orienté, il devient pionnier, chef d''entreprise ou soldat de grande valeur|Bien orientée, elle devient pionnière, cheffe d''entreprise ou soldate de grande valeur].⟧ ⟦0,!brillant [Mal orienté, il|Mal orientée, elle] s''épuise dans la démesure et les querelles.⟧',
'⟦0 Cette famille met l''âme à l''épreuve du feu : [le natif|la native] est [appelé|appelée] à transformer ses passions en volonté.⟧ ⟦0 Le dépassement de soi et la maîtrise du désir sont pour [lui|elle] la véritable conquête.⟧');
INSERT INTO GROUPES VALUES (3, '3', 'Les Gardiens de l''ordre', 'A70,A63,A71,A81', -4, 12,
'⟦0 Le profil des gardiens de l''ordre réunit %70%, %63%, %71% et %81%, la famille de l''intelligence paisible et du service.⟧ ⟦0 [Le natif|La native] de ce profil réfléchit avant d''agir, aime les règles claires, le travail bien fait et les carrières stables : fonction publique, enseignement, administration, métiers du conseil ou du soin.⟧ ⟦0 [Il|Elle] réussit par la patience et la fidélité plutôt que par l''audace.⟧ ⟦0 Son écueil est l''indécision et la tendance à laisser les autres choisir pour [lui|elle].⟧',
'⟦0 Ces astres de bienveillance tournent [le natif|la native] vers l''utilité commune : son accomplissement passe par le don de soi discret.⟧ ⟦0 [Il|Elle] porte souvent une sensibilité religieuse ou philosophique qui mûrit avec l''âge.⟧');
INSERT INTO GROUPES VALUES (4, '4', 'Les Orateurs', 'A8,A64', -2, 6,
'⟦0 Le profil des orateurs réunit %8% et %64% : la parole de l''une, éclairée par la lumière de l''autre.⟧ ⟦0 [Le natif|La native] de ce profil vit par la parole : [il|elle] plaide, enseigne, négocie, argumente et sait convaincre ⦃brillant:64 ; lumineux, le %64% rend cette parole plus persuasive encore⦄.⟧ ⟦0 [Il|Elle] réussit dans le droit, le commerce, la politique, les langues ou la communication.⟧ ⟦lieu- Sa réussite se fait souvent loin de son lieu de naissance.⟧ ⟦0 Son écueil est la dispute : une parole trop vive lui vaut des inimitiés et des procès.⟧',
'⟦0 La %8% est le passage entre l''ombre et la lumière : [le natif|la native] apprend à dire la vérité sans blesser.⟧ ⟦0 Sa voie intérieure est celle de la parole juste, qui éclaire au lieu de diviser.⟧');
INSERT INTO GROUPES VALUES (5, '5', 'Les Lettrés', 'A110,A109,A24,A78,A94,A41,A61', -2, 6,
'⟦0 Le profil des lettrés réunit %110%, %109%, %24%, %78% et %94%, avec %41% et %61%, les astres de l''étude, des examens et de la renommée.⟧ ⟦0 [Le natif|La native] de ce profil apprend vite, aime les livres, les diplômes et les concours, et tire sa considération de son savoir.⟧ ⟦0 [Il|Elle] réussit dans l''enseignement, l''écriture, la recherche, la fonction publique ou les professions libérales.⟧ ⟦aides+ [Il|Elle] trouve souvent un protecteur haut placé au moment décisif.⟧ ⟦0 Son écueil est de préférer le prestige du titre à l''épreuve du réel.⟧',
'⟦0 Ces astres relient [le natif|la native] à la transmission : [il|elle] a reçu le goût de comprendre et doit à son tour instruire.⟧ ⟦0 Son élévation passe par l''humilité devant le savoir.⟧');
INSERT INTO GROUPES VALUES (6, '6', 'Les Séducteurs', 'A11,A29,A74,A87,A43', 0, 0,
'⟦0 Le profil des séducteurs réunit %11%, %29%, %74%, %87% et %43%, les astres du charme, de l''amour et des plaisirs.⟧ ⟦0 [Le natif|La native] de ce profil plaît sans effort, aime la beauté, les arts, la mode, la fête et les rencontres ; sa vie sentimentale est riche et occupe une grande place dans sa destinée.⟧ ⟦0 [Il|Elle] réussit dans les métiers du goût, du spectacle, de l''accueil ou de la vente.⟧ ⟦0 Son écueil est la dispersion des sentiments et la dépense pour le plaisir.⟧',
'⟦0 Ces astres enseignent la différence entre le désir et l''amour : [le natif|la native] est [appelé|appelée] à épurer ses attachements.⟧ ⟦0 L''art lui offre une voie pour transformer la séduction en création.⟧');
INSERT INTO GROUPES VALUES (7, '7', 'Les Marchands', 'A36,A26,A82,A92,A89', 0, 0,
'⟦0 Le profil des marchands réunit %36%, %26%, %82%, %92% et %89%, les astres de la richesse qui circule.⟧ ⟦0 [Le natif|La native] de ce profil a le sens des affaires, sait reconnaître une occasion et faire fructifier un capital ; [il|elle] aime les échanges, les voyages d''affaires et l''indépendance que donne l''argent.⟧ ⟦0,autour:36+26+82 Quand %36% et %26% se rencontrent avec %82%, la fortune vient par le mouvement et le commerce lointain.⟧ ⟦0 Son écueil est de tout mesurer au gain.⟧',
'⟦0 Ces astres parlent de l''abondance comme d''un flux : ce qui est retenu se fige, ce qui circule fructifie.⟧ ⟦0 [Le natif|La native] apprend à donner pour que la richesse continue de venir à [lui|elle].⟧');
INSERT INTO GROUPES VALUES (8, '8', 'Les Contemplatifs', 'A23,A79,A114,A95,A90', 0, 0,
'⟦0 Le profil des contemplatifs réunit %23%, %79%, %114%, %95% et %90%, les astres de la solitude choisie, des croyances et du soin.⟧ ⟦mondanites- [Le natif|La native] de ce profil se tient un peu à l''écart du monde.⟧ ⟦0 [Il|Elle] cherche le sens des choses et se sent [attiré|attirée] par la religion, la philosophie, la médecine, les arts divinatoires ou la méditation.⟧ ⟦0 [Il|Elle] réussit dans les métiers du soin, de la recherche ou de l''esprit, rarement dans la compétition.⟧ ⟦0 Son écueil est le retrait du monde et le dédain des nécessités matérielles.⟧',
'⟦0 Ces astres ouvrent la porte de la vie intérieure : [le natif|la native] porte une mémoire spirituelle qu''il lui appartient de faire fructifier.⟧ ⟦0 Le vide qu''[il|elle] ressent est une place laissée à l''essentiel.⟧');
INSERT INTO GROUPES VALUES (9, '9', 'Les Combattants', 'A32,A9,A28,A35,A75,A107,A39', -4, 12,
'⟦0 Le profil des combattants réunit %32%, %9%, %28% et %35%, avec %75%, %107% et %39%, les astres de la force, de la lutte et de la discipline.⟧ ⟦0 [Le natif|La native] de ce profil a du courage, de l''endurance et le goût du défi ; [il|elle] s''accomplit dans les métiers des armes, de la sécurité, de la chirurgie, du sport ou de l''industrie lourde.⟧ ⟦0,brillant Bien placés, ces astres donnent un caractère trempé qui triomphe des obstacles.⟧ ⟦accidents-,!brillant Mal placés, ces astres annoncent accidents, blessures et conflits.⟧ ⟦0 Son écueil est la violence, contre les autres ou contre [lui-même|elle-même].⟧',
'⟦0 Ces astres mettent [le natif|la native] face à sa propre force : [il|elle] doit apprendre à la tenir en main.⟧ ⟦0 Sa voie intérieure est celle du guerrier pacifié, qui combat d''abord ses propres démons.⟧');
INSERT INTO GROUPES VALUES (10, '10', 'Série de l''Empereur Pourpre', 'A104,A70,A64,A111,A71,A34', -6, 18,
'⟦0 Les six astres majeurs placés à partir de %104% : %70%, %64%, %111%, %71% et %34%.⟧ ⟦0 Réunis autour d''un palais, ils donnent de l''initiative, le goût de diriger et une destinée qui se joue dans la vie publique.⟧', NULL);
INSERT INTO GROUPES VALUES (11, '11', 'Série du Trésor Céleste', 'A83,A63,A67,A8,A93,A81,A69,A45', -8, 24,
'⟦0 Les huit astres majeurs placés à partir de %83% : %63%, %67%, %8%, %93%, %81%, %69% et %45%.⟧ ⟦0 Réunis autour d''un palais, ils portent sur les biens, la famille, la conservation et l''épreuve du temps.⟧', NULL);
INSERT INTO GROUPES VALUES (12, '12', 'Six astres favorables', 'A110,A109,A58,A30,A78,A94', -2, 6,
'⟦0 Les six astres favorables (lục cát tinh) : les deux astres des lettres, %110% et %109%, les deux assistants, %58% et %30%, et les deux nobles, %78% et %94%.⟧ ⟦0 Ils apportent talent, aides et protections ; plus ils se réunissent autour d''un palais, plus ce palais est soutenu.⟧', NULL);
INSERT INTO GROUPES VALUES (13, '13', 'Six astres néfastes', 'A32,A9,A28,A35,A15,A16', -6, 18,
'⟦0 Les six astres néfastes (lục sát tinh) : %32% et %9%, %28% et %35%, %15% et %16%.⟧ ⟦0 Ils apportent épreuves, accidents, pertes et querelles.⟧ ⟦0,brillant Bien placés et brillants, ils se changent en énergie combative et en réussite par la lutte.⟧', NULL);
INSERT INTO GROUPES VALUES (14, '14', 'Quatre transformations', 'A26,A27,A24,A25', 0, 0,
'⟦0 Les quatre transformations nées du tronc de l''année : %26% apporte la richesse, %27% le pouvoir, %24% la considération, et %25% l''entrave.⟧ ⟦0 Elles colorent les astres qu''elles accompagnent et disent où la vie donne, où elle éprouve.⟧', NULL);
INSERT INTO GROUPES VALUES (15, '15', 'Assistants de Gauche et de Droite', 'A58,A30', 0, 0,
'⟦aides+ %58% et %30%, les deux assistants, sont les bras droits du destin : aides inattendues, soutien des proches.⟧ ⟦collaborateurs+ Ils donnent des collaborateurs dévoués.⟧ ⟦0 Réunis autour d''un palais, ils rendent faciles les entreprises de ce domaine.⟧', NULL);
INSERT INTO GROUPES VALUES (16, '16', 'Deux Nobles', 'A78,A94', 0, 0,
'⟦aides+ %78% et %94%, les deux nobles, annoncent la protection de personnes haut placées et les bonnes rencontres au bon moment.⟧ ⟦etudes+ Ils favorisent aussi le succès aux examens.⟧ ⟦0 Ils adoucissent les épreuves du domaine qu''ils éclairent.⟧', NULL);
INSERT INTO GROUPES VALUES (17, '17', 'Deux Lettres', 'A110,A109', -2, 6,
'⟦0 %110% et %109%, les deux astres des lettres, donnent l''intelligence, le goût de l''étude, l''éloquence et les talents artistiques.⟧ ⟦etudes+,brillant Brillants, ils ouvrent la voie des diplômes et de la reconnaissance intellectuelle.⟧', NULL);
INSERT INTO GROUPES VALUES (18, '18', 'Vide et Rapine terrestres', 'A15,A16', -2, 6,
'⟦fortune- %15% et %16% détruisent ce qui est acquis : pertes soudaines, projets qui s''effondrent, biens qui s''envolent.⟧ ⟦0,brillant Brillants, ils donnent une intelligence hors des normes et le détachement des biens.⟧', NULL);
INSERT INTO GROUPES VALUES (19, '19', 'Bélier et Filet', 'A32,A9', -2, 6,
'⟦0 %32% et %9% montent la garde de part et d''autre du palais où se tient le trésor de la naissance : la force brutale et la force qui enveloppe.⟧ ⟦0 Ensemble, ils donnent de la ténacité mais aussi des obstacles répétés, des blessures et des conflits qui traînent.⟧', NULL);
INSERT INTO GROUPES VALUES (20, '20', 'Feu et Cloche', 'A28,A35', -2, 6,
'⟦0 %28% et %35% donnent des réactions vives, des colères soudaines et des accidents par le feu ou les machines.⟧ ⟦0,brillant Brillants, ils apportent l''audace qui fait réussir d''un coup.⟧', NULL);
INSERT INTO GROUPES VALUES (21, '21', 'Dragon et Phénix', 'A38,A51', 0, 0,
'⟦0 %38% et %51%, le dragon et le phénix, annoncent les succès, les honneurs, les mariages heureux et les naissances.⟧ ⟦0 Ils embellissent le palais qu''ils occupent.⟧', NULL);
INSERT INTO GROUPES VALUES (22, '22', 'Quatre Emblèmes', 'A38,A51,A3,A23', 0, 0,
'⟦0 Les quatre emblèmes (tứ linh) : %38%, %51%, %3% et %23%, le dragon, le phénix, le tigre et le dais.⟧ ⟦honneurs+ Réunis, ils donnent un grand prestige, une carrière remarquée et une autorité naturelle.⟧', NULL);
INSERT INTO GROUPES VALUES (23, '23', 'Astres des noces', 'A11,A29,A74', 0, 0,
'⟦0 %11%, %29% et %74% sont les astres des fiançailles, du mariage et des joies familiales.⟧ ⟦mariage_entente+ Leur réunion annonce des unions heureuses et des périodes de fête.⟧', NULL);
INSERT INTO GROUPES VALUES (24, '24', 'Deux Pertes', 'A10,A98', 0, 0,
'⟦fortune- %10% et %98% font fuir l''argent et l''énergie : dépenses imprévues, gaspillages, fatigue.⟧ ⟦0 Dans un palais de biens, elles demandent prudence et épargne.⟧', NULL);
INSERT INTO GROUPES VALUES (25, '25', 'Astres du deuil', 'A60,A3,A77,A76,A18,A103', 0, 0,
'⟦0 %60%, %3%, %77%, %76%, %18% et %103% sont les astres du deuil, des larmes et des chagrins.⟧ ⟦0 Leur réunion signale séparations, pertes de proches ou périodes de tristesse qu''il faut traverser avec patience.⟧', NULL);
INSERT INTO GROUPES VALUES (26, '26', 'Astres de la solitude', 'A7,A52', 0, 0,
'⟦0 %7% et %52% marquent l''isolement et le goût de l''indépendance.⟧ ⟦mariage_age- Ils annoncent des unions tardives, souvent vécues à distance.⟧ ⟦0 Ils poussent aussi à la concentration et au travail solitaire.⟧', NULL);
INSERT INTO GROUPES VALUES (27, '27', 'Astres de la maladie', 'A5,A6,A75,A88,A91,A102,A112', 0, 0,
'⟦0 %5%, %6%, %75%, %88%, %91%, %102% et %112% se rapportent aux maladies, aux blessures et aux soins.⟧ ⟦sante- Leur réunion invite à surveiller la santé et à ne pas négliger les premiers signes.⟧', NULL);
INSERT INTO GROUPES VALUES (28, '28', 'Les deux Barres', 'A99,A105', 0, 0,
'⟦0 %99% et %105% coupent et vident les palais qu''elles couvrent.⟧ ⟦0 Leur effet se lit palais par palais, dans les paragraphes consacrés aux barres, et non comme la force d''un groupe.⟧', NULL);
INSERT INTO GROUPES VALUES (29, '29', 'Astres protecteurs', 'A72,A44,A37,A50,A84,A85', 0, 0,
'⟦0 Les quatre vertus, %72%, %44%, %37% et %50%, avec %84% et %85%, protègent [le natif|la native] : elles dissolvent les mauvaises influences, apaisent les conflits et attirent la bienveillance d''autrui.⟧', NULL);
INSERT INTO GROUPES VALUES (30, '30', 'Trois Délivrances', 'A21,A73,A14', 0, 0,
'⟦0 %21%, %73% et %14% délivrent des épreuves : procès gagnés, maladies guéries, dettes réglées.⟧ ⟦0 Leur présence autour d''un palais tempère les astres néfastes qui s''y trouvent.⟧', NULL);
INSERT INTO GROUPES VALUES (31, '31', 'Astres des honneurs', 'A1,A4,A20,A48,A56,A59,A65,A86', 0, 0,
'⟦0 %1%, %4%, %20%, %48%, %56%, %59%, %65% et %86% sont les astres des titres, des distinctions et des charges.⟧ ⟦honneurs+ Réunis, ils annoncent la reconnaissance publique et l''avancement.⟧', NULL);
INSERT INTO GROUPES VALUES (32, '32', 'Astres de la richesse', 'A36,A26,A111,A63,A83,A82,A92', 0, 0,
'⟦0 %36%, %26%, %111%, %63%, %83%, %82% et %92% se rapportent aux biens et aux revenus.⟧ ⟦fortune+ Leur réunion dans un palais de biens ou de carrière promet aisance et patrimoine.⟧', NULL);
INSERT INTO GROUPES VALUES (33, '33', 'Suite du Grand Maître de l''Année', 'A66,A97,A60,A96,A54,A103,A106,A37,A3,A50,A18,A100', 0, 0,
'⟦0 Les douze astres placés à partir de %66% selon la branche de l''année.⟧ ⟦0 Ils décrivent la manière dont [le natif|la native] se tient dans la société : %66% le jugement, %54% la droiture, %3% la rigueur, %106% l''opposition.⟧', NULL);
INSERT INTO GROUPES VALUES (34, '34', 'Suite du Lettré', 'A2,A39,A68,A98,A107,A61,A47,A22,A6,A10,A49,A55', 0, 0,
'⟦0 Les douze astres du cycle qui s''ouvre au palais du trésor de l''année, en commençant par %2% : ils décrivent la façon dont [le natif|la native] agit et gagne sa vie, du savoir de %2% à la force de %39% et aux pièges de %49%.⟧', NULL);
INSERT INTO GROUPES VALUES (35, '35', 'Étapes de la longévité', 'A101,A43,A53,A33,A13,A57,A5,A102,A42,A108,A62,A19', 0, 0,
'⟦0 Les douze étapes de la vie d''une énergie, de %101% à %19% en passant par %13% et %108%.⟧ ⟦0 Elles disent où la force [du natif|de la native] naît, culmine, décline et se renouvelle.⟧', NULL);
